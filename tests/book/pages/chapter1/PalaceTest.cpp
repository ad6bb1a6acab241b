/*
 * Plays five pages of the first chapter as a reader would and checks what is heard, felt and seen.
 * Each test opens its own book or stage at a page, sends touches, lets time pass and then reads
 * nodes, sounds, events or settings. A wait counts from now and waitUntil from the start of the
 * page, so the order of calls is part of what is expected. Asking for soundsPlayed empties its
 * list, so each check covers only the time since the one before.
 */
#include "book/support/Book.h"
#include "book/support/BookStage.h"
#include "book/views/chapter1/View_chapter1_P19_rey.h"

namespace vantry {
namespace {

auto secondsOfVibration(float seconds) {
    return ResultOf([](const Value& event) { return event["seconds"].asFloat(); }, seconds);
}

TEST_ON_BOTH_DEVICES(PalaceBridge, SoundsTheCarriageTheBellAndTheWhistleOnTime) {
    auto book = Book::openAt("chapter1", 14, {device});
    for (const auto& [sound, delay] : {std::pair{"carro", 0}, {"campanilla", 7}, {"silbido", 10}}) {
        // The first number is for a tablet and the second for a phone, so the bell is due at 22 +
        // 7 = 29 s or 11 + 7 = 18 s. Silence 0.1 s before and one sound 0.1 s after pin each start
        // down, and rule out stray sounds in between.
        const double due = book.perDevice(22, 11) + delay;
        book.waitUntil(due - 0.1);
        EXPECT_THAT(book.soundsPlayed(), IsEmpty());
        book.waitUntil(due + 0.1);
        EXPECT_THAT(book.soundsPlayed(), ElementsAre(std::string("fx_chapter1_p14_") + sound));
    }
}

TEST_ON_BOTH_DEVICES(PalaceDoor, OpensAfterTheFirstKnockThatComesLateEnough) {
    auto book = Book::openAt("chapter1", 15, {device});
    const auto door = [&] { return book.all("puerta/Skeleton").back().animation(); };
    const Vec2 corner = book.at(0.05f, 0.2f);
    const float dialogX = book.node("dialog").x();
    // This tap comes as the page opens. Five seconds later only the footsteps have sounded and the
    // dialog is still hidden, so it was not taken as a knock.
    book.tap(corner);
    book.wait(5);
    EXPECT_THAT(book.allSoundsPlayed(), ElementsAre("fx_chapter1_p15_pasos"));
    EXPECT_EQ(book.node("dialog").opacity(), 0);
    book.forgetEvents();

    // This is the knock that counts, and the tap 2.9 s after it adds neither sound nor vibration.
    // The door is heard by 2.9 + 0.7 = 3.6 s and is opening at 3.8 s.
    book.tap(corner);
    book.wait(2.9);
    book.tap(corner);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter1_p15_golpes"));
    EXPECT_THAT(book.events("vibrate"),
                ElementsAre(secondsOfVibration(0.5), secondsOfVibration(0.5), secondsOfVibration(0.5)));
    book.wait(0.7);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter1_p15_puerta"));
    EXPECT_GT(book.node("dialog").opacity(), 240);
    book.wait(0.2);
    EXPECT_EQ(door(), "abrir");

    book.wait(3);
    EXPECT_EQ(door(), "abierta");
    EXPECT_EQ(book.node("dialog").opacity(), 0);
    EXPECT_NEAR(book.node("dialog").x(), dialogX + 900, 0.1);
}

TEST_ON_BOTH_DEVICES(PalaceMask, MakesTheKingSpeakOnceItIsNearlyAside) {
    auto book = Book::openAt("chapter1", 19, {device});
    const Vec2 onTheKing = book.at(0.3f, 0.3f);
    const auto pull = [&](Vec2 from, float distance) { book.drag(from, from + Vec2{distance, 0}); };
    // The finger's travel is added to the mask's offset as it is, but this edge on the screen
    // moves by that travel times the scale of rey.
    const auto maskEdge = [&] { return book.node("rey/Skeleton").box().maxX(); };
    const float restingEdge = maskEdge();

    pull(book.at(0.02f, 0.9f), 600);
    EXPECT_NEAR(maskEdge(), restingEdge, 15);

    // However far it is pushed back, the mask stops at -10, from where 440 is not enough.
    pull(onTheKing, -180);
    pull(onTheKing, 450);
    book.wait(1);
    EXPECT_EQ(book.node("dialog").opacity(), 0);
    // The mask passes 450 half way through this pull, and the words take three seconds to come.
    pull(onTheKing, 20);
    // A fade of three seconds is half done, at 127 of 255, after 1.5 s: these 1.2 s and what was
    // left of the pull when the mask passed 450.
    book.wait(1.2);
    EXPECT_NEAR(book.node("dialog").opacity(), 127, 10);
    book.wait(1.8);
    EXPECT_EQ(book.node("dialog").opacity(), 255);

    // From 460 this would lead to 860, but the mask stops at 550.
    pull(onTheKing, 400);
    EXPECT_NEAR(maskEdge() - restingEdge, 550 * book.node("rey").scale(), 15);

    // Once the finger has let go, or been taken away, the mask is no longer held.
    const Vec2 offTheKing = book.at(0.98f, 0.9f);
    const float aside = maskEdge();
    pull(offTheKing, -600);
    EXPECT_NEAR(maskEdge(), aside, 15) << "after a finger that let go";
    // The mask follows this finger back by 100 from 550 and must stay there once the touch is
    // cancelled.
    book.down(onTheKing);
    book.move(onTheKing - Vec2{100, 0});
    book.cancel(onTheKing - Vec2{100, 0});
    const float held = maskEdge();
    EXPECT_NEAR(aside - held, 100 * book.node("rey").scale(), 15);
    pull(offTheKing, -600);
    EXPECT_NEAR(maskEdge(), held, 15) << "after a finger that was taken away";
}

TEST(PalaceMask, ThinsTheShadowsOnItsWayAsideAndGivesThemBackWhenItIsBack) {
    BookStage stage;
    auto* king = require<View_chapter1_P19_rey>(&stage.openAt("chapter1", 19), "background/rey");
    const auto shadows = [&] {
        return std::vector{king->skeleton->findSlot("sombra mascara").getAlpha(),
                           king->skeleton->findSlot("sombra brazo").getAlpha()};
    };
    const float start = shadows()[0];
    // With a start of 0 every expected product would be 0 too, and the loop would prove nothing.
    ASSERT_GT(start, 0);

    // The mask starts at 0 and stops at -10 and 550, but the shadows follow where the finger would have put
    // it: at 275, 675, 110 (back from 550), -190, and 0 (on from -10).
    Vec2 finger = king->convertToWorldSpace(king->skeleton->getBoundingBox().center());
    stage.down(finger);
    // The strength is 1 - offset / 550, kept between 0 and 1: 275 gives 0.5, 675 gives 0 and 110
    // gives 0.8. Each push starts from where the last one ended, so their order matters.
    for (const auto& [push, strength] :
         {std::pair{275.0f, 0.5f}, {400, 0}, {-440, 0.8f}, {-300, 1}, {10, 1}}) {
        stage.move(finger += Vec2{push, 0});
        stage.runFrames(1);
        EXPECT_THAT(shadows(), Each(FloatNear(start * strength, 1e-4f))) << "after a push of " << push;
    }
}

TEST_ON_BOTH_DEVICES(PalacePapers, RiseALittleAndSinkBack) {
    auto book = Book::openAt("chapter1", 20, {device});
    const auto papers = [&] { return book.node("paginas").position(); };
    book.drag(book.at(0.02f, 0.4f), book.at(0.5f, 0.6f));
    EXPECT_THAT(papers(), IsAt(0, 0));

    const Vec2 grip = book.center();
    // The papers move only up and down and stop at 200, so neither the 60 sideways nor the rest of
    // the 400 shows.
    book.drag(grip, grip + Vec2{60, 400});
    EXPECT_THAT(papers(), IsAt(0, 200));
    // They sink about 100 in half a second. A finger put down then holds them where they are until
    // it is taken away.
    book.wait(0.5);
    EXPECT_NEAR(papers().y, 100, 10);

    book.down(grip);
    book.wait(1);
    EXPECT_NEAR(papers().y, 100, 10);
    book.cancel(grip);
    book.wait(0.6);
    EXPECT_THAT(papers(), IsAt(0, 0));

    // Pushed down, they go no lower than where they rest, neither under the finger nor once it lets go.
    const Vec2 raised = grip + Vec2{0, 100}, pushed = book.at(0.5f, 0.05f);
    book.down(grip);
    book.slide(grip, raised, 0.2);
    EXPECT_THAT(papers(), IsAt(0, 100));
    book.slide(raised, pushed, 0.4);
    EXPECT_THAT(papers(), IsAt(0, 0));
    book.up(pushed);
    book.wait(0.5);
    EXPECT_THAT(papers(), IsAt(0, 0));
}

TEST_ON_BOTH_DEVICES(PalacePages, TurnBothWays) {
    for (const int page : {14, 15, 19, 20}) {
        for (const int step : {-1, 1}) {
            // A fresh book for each turn keeps one case from affecting the next. Pages 19 and 20
            // also follow a dragging finger, and a swipe must turn them all the same.
            auto book = Book::openAt("chapter1", page, {device});
            book.waitUntil(2.1);
            step > 0 ? book.swipeForward() : book.swipeBack();
            book.finishTurning();
            EXPECT_EQ(book.settings()["currentPage"].asInt(), page + step);
        }
    }
}

void expectClosingFade(Book& book) {
    const std::vector<Value> transitions = book.events("transition");
    // A wrong count ends the helper here, before the first element is read.
    ASSERT_THAT(transitions, SizeIs(1));
    EXPECT_EQ(transitions[0]["style"].asString(), "fade");
    EXPECT_EQ(transitions[0]["seconds"].asFloat(), 3);
    // The settings name the new place as soon as the fade begins, not when it ends.
    EXPECT_EQ(book.settings()["currentChapter"].asInt(), 3);
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 1);
}

TEST_ON_BOTH_DEVICES(PalaceEnding, ShutsTheDoorOnceAndFadesToTheNextChapter) {
    auto book = Book::openAt("chapter1", 26, {device});
    book.tapForward();
    book.wait(1.1);
    EXPECT_EQ(book.node("vandrel").animation(), "cerrar");
    EXPECT_EQ(book.node("colbry").animation(1), "oscurecer");
    EXPECT_THAT(book.events("vibrate"), IsEmpty());

    // Both repeats must be ignored, which leaves one sound and one vibration. The turn starts by
    // itself between 1.1 + 3.2 = 4.3 s and 4.5 s after the first tap.
    book.tap(book.center());
    book.tapForward();
    book.wait(3.2);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter1_p26_puerta"));
    EXPECT_THAT(book.events("vibrate"), ElementsAre(secondsOfVibration(0.5)));
    // The door that shuts brings the music to its page, on a phone as on a tablet.
    EXPECT_EQ(book.audio().musicParameter("pags_ch1"), 26);
    EXPECT_EQ(book.node("vandrel").animation(), "cerrado");
    EXPECT_EQ(book.node("colbry").animation(1), "oscuro");
    EXPECT_FALSE(book.isInTransition());

    book.wait(0.2);
    expectClosingFade(book);
}

TEST(PalaceEnding, MakesNoTurnOnceTheReaderHasTurnedBack) {
    auto book = Book::openAt("chapter1", 26);
    book.tap(book.center());
    // The turn is still to come at this point, so leaving the page has to cancel it.
    book.wait(4);
    book.turnBack();
    book.wait(1);
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 25);

    book.turnForward();
    EXPECT_THAT(Book::column(book.events("transition"), "style"), ElementsAre("page-back", "page-forward"));
}

TEST(PalaceEnding, MakesItsTurnLateWhenTheMenuIsStillClosing) {
    auto book = Book::openAt("chapter1", 26);
    book.tap(book.center());
    book.wait(4.2);
    book.tapMenu();
    book.wait(2);
    book.tap("closeMenuButton");

    // The page has been running again for half a second, so its turn is overdue.
    book.wait(1.25);
    // The page had run 4.2 s when the menu opened, so it is now at about 4.7 s, past the 4.5 s by
    // which the turn is due. The turn has to wait for the menu, but must not be dropped.
    EXPECT_FALSE(book.isInTransition());
    book.wait(0.4);
    expectClosingFade(book);
}

}  // namespace
}  // namespace vantry
