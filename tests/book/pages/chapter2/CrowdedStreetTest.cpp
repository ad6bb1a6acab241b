/*
 * Drives page 17 of chapter 2, a street wider than the screen that is panned by arrows, swipes,
 * drags and tilt, and that turns the page at its two ends. Positions are the x of the parallax
 * node: 0 at the start and negative further on, often given in halves of the screen so that tablet
 * and phone can share the checks. Tests of the live street call waitUntilLive first, since it does
 * not pan before that, and use panTo to reach a starting place. Later tests turn to the people in
 * the street, with BookStage where a bone or an emitter has to be read.
 */
#include "book/runtime/Require.h"
#include "book/support/Book.h"
#include "book/support/BookStage.h"
#include "book/toolkit/PLXParallax.h"
#include "book/views/chapter2/Beggars.h"
#include "platform/particle/ParticleSystem.h"

namespace vantry {
namespace {

// Seconds from opening the page. At 15.2 s the arrows are still ignored, so this lies just past
// the change.
constexpr double liveTime = 15.4;

float streetX(Book& book) {
    return book.node("parallaxContainer/ParallaxNode").x();
}

float halfScreen(Book& book) {
    return book.screen().width / 2;
}

int currentPage(Book& book) {
    return book.settings()["currentPage"].asInt();
}

void waitUntilLive(Book& book) {
    book.waitUntil(liveTime);
    book.forgetEvents();
}

/// Drags the street over the sky, and rests the finger before lifting it so that nothing glides.
void panTo(Book& book, float x) {
    // One drag covers at most half the screen, so a tablet going from 0 to -3072 needs four of
    // 768. The limit ends the loop if the street stops short of x; the failed assertion then
    // leaves this helper, not the calling test.
    for (int drags = 0; std::abs(x - streetX(book)) > 1; ++drags) {
        ASSERT_LT(drags, 30) << "The street does not come to " << x;
        const float step = std::clamp(x - streetX(book), -halfScreen(book), halfScreen(book));
        // Starting at three quarters or one quarter of the width keeps a drag of half the screen
        // on it: 0.75 - 0.5 = 0.25.
        const Vec2 from = book.at(step < 0 ? 0.75f : 0.25f, 0.9f);
        book.drag(from, from + Vec2{step, 0});
        book.tap(from);
    }
}

TEST(CrowdedStreet, CanOnlyBeLeftBackwardsAndEarlyUntilItIsLive) {
    auto book = Book::openAt("chapter2", 17);
    EXPECT_TRUE(book.audio().channel("fx_chapter2_p17_bullicio").looping);
    book.tapForward();
    // The tilt stays set, so the street starts to pan by itself once it is live.
    book.tilt(0, -1);
    book.drag(book.at(0.7f, 0.9f), book.at(0.4f, 0.9f));
    book.waitUntil(9.4);
    book.tapBack();
    book.waitUntil(15.2);
    book.tapForward();
    book.tapBack();
    EXPECT_EQ(currentPage(book), 17);
    EXPECT_EQ(streetX(book), 0);
    book.wait(1);
    EXPECT_LT(streetX(book), -200) << "the tilt pans a live street";

    auto early = Book::openAt("chapter2", 17);
    // Back still works at 9.2 s, whereas the tap at 9.4 s above came too late.
    early.waitUntil(9.2);
    early.turnBack();
    EXPECT_EQ(currentPage(early), 16);
}

TEST_ON_BOTH_DEVICES(CrowdedStreet, ArrowsStepThroughTheStopsAndTurnAtTheEnds) {
    auto book = Book::openAt("chapter2", 17, {device});
    EXPECT_EQ(book.node("dialog1PH").opacity(), book.perDevice(255, 0));
    waitUntilLive(book);
    EXPECT_EQ(book.node("dialog1PH").opacity(), 255);
    EXPECT_FLOAT_EQ(book.node("parallaxContainer").scale(), book.perDevice(1.0f, 0.56f));

    // Looks twice at each move, 0.3 s before its end and 0.1 s after it: for a move of 3 s that is
    // at 2.7 s and 3.1 s.
    const auto expectMove = [&](double seconds, float place) {
        const float stop = place * halfScreen(book);
        book.wait(seconds - 0.3);
        book.tapForward();  // dropped, as the move still runs
        EXPECT_GT(std::abs(streetX(book) - stop), 1);
        book.wait(0.4);
        EXPECT_NEAR(streetX(book), stop, 0.5);
    };
    const float middle = book.perDevice(-2.0f, -5.4f);
    // In halves of the screen: the end is 4 x 768 = 3072 points away on a tablet and 10.7 x 320 =
    // 3424 on a phone.
    const float end = book.perDevice(-4.0f, -10.7f);
    book.tapForward();
    expectMove(book.perDevice(3.0, 5.0), middle);
    book.tapForward();
    expectMove(book.perDevice(3.0, 3.6), end);
    book.tapBack();
    expectMove(book.perDevice(3.0, 3.7), middle);
    book.tapBack();
    expectMove(book.perDevice(3.0, 6.4), 0);
    book.turnBack();
    EXPECT_EQ(currentPage(book), 16);
}

TEST_ON_BOTH_DEVICES(CrowdedStreet, SwipesPanItAndTurnOnlyAtItsEnds) {
    auto book = Book::openAt("chapter2", 17, {device});
    waitUntilLive(book);
    book.swipeForward();
    const float released = streetX(book);
    book.wait(3);
    EXPECT_NEAR(released, -1.4f * halfScreen(book), 1);
    EXPECT_LT(streetX(book), released - 300) << "it glides on";

    // Close enough to the start for the glide to reach it; the street has to stop at exactly 0.
    panTo(book, -700);
    book.swipeBack();
    book.wait(3);
    EXPECT_EQ(streetX(book), 0);
    EXPECT_EQ(currentPage(book), 17) << "that swipe began in the middle";

    panTo(book, book.perDevice(-4.0f, -10.7f) * halfScreen(book));
    book.swipeForward();
    book.finishTurning();
    EXPECT_EQ(currentPage(book), 18);
}

/// A place along the street: so many halves of the screen, and so many points more.
struct Place {
    float halves;
    float points = 0;

    float x(Book& book) const { return halves * halfScreen(book) + points; }
};

/// Live, and standing at that place.
void standLiveAt(Book& book, Place place) {
    waitUntilLive(book);
    panTo(book, place.x(book));
}

TEST_ON_BOTH_DEVICES(CrowdedStreet, ASwipeTurnsThePageOnlyIfItBeganAtAnEnd) {
    struct Swipe {
        Place from;
        bool forward;
        int page;
    };
    // A swipe is judged by where it began. At 300 points from the start a back arrow would turn a
    // tablet's page, as the next test shows for 490, but the swipe stays on 17.
    std::vector<Swipe> swipes{
        {{0}, false, 16},
        {{0, -300}, false, 17},
        {{0}, true, 17},
        {{device == DeviceClass::tablet ? -4.0f : -10.7f}, false, 17},
    };
    // Where an arrow would turn the page. A phone's street is so long that this is the middle of it.
    if (device == DeviceClass::tablet) swipes.push_back({{-4, 300}, true, 17});
    for (const auto& [from, forward, page] : swipes) {
        SCOPED_TRACE(testing::Message()
                     << from.halves << " halves and " << from.points << (forward ? " forward" : " back"));
        auto book = Book::openAt("chapter2", 17, {device});
        standLiveAt(book, from);
        forward ? book.swipeForward() : book.swipeBack();
        book.finishTurning();
        EXPECT_EQ(currentPage(book), page);
        if (page != 17) continue;
        book.wait(4);
        const float middle = book.perDevice(-2.0f, -5.4f) * halfScreen(book);
        EXPECT_GT(std::abs(streetX(book) - middle), halfScreen(book) / 2)
            << "a swipe pans the street, it does not step";
    }
}

TEST_ON_BOTH_DEVICES(CrowdedStreet, AnArrowFromBetweenTheStopsGoesOnToTheNextStop) {
    struct Step {
        Place from;
        bool forward;
        float stop;
        double seconds;
        int page = 17;
    };
    // Half the screen is 768 points on a tablet and 320 on a phone.
    const auto steps = device == DeviceClass::tablet ? std::vector<Step>{
        {{-1.4f}, true, -2, 1.6},
        {{-1.6f}, true, -4, 3.4},
        {{-4, 510}, true, -4, 1 + 510 / 768.0},
        {{-4, 490}, true, 0, 0, 18},
        {{0, -490}, false, 0, 0, 16},
        {{0, -510}, false, 0, 1 + 510 / 768.0},
        {{-2.4f}, false, 0, 3.4},
        {{-2.6f}, false, -2, 1.6},
    } : std::vector<Step>{
        {{-4.9f}, true, -5.4f, 0.1},
        {{-5.1f}, true, -10.7f, 3.9},
        {{-8.9f}, true, -10.7f, 0.1},
        {{-9.1f}, true, 0, 0, 18},
        {{0, -240}, false, 0, 0, 16},
        {{0, -260}, false, 0, 1 + 260 / 320.0},
        {{-5.9f}, false, 0, 6.9},
        {{-6.1f}, false, -5.4f, 0},  // the rule gives it less than no time
        {{-7.5f}, false, -5.4f, 0.5},
    };
    for (const auto& [from, forward, stop, seconds, page] : steps) {
        SCOPED_TRACE(testing::Message()
                     << from.halves << " halves and " << from.points << (forward ? " forward" : " back"));
        auto book = Book::openAt("chapter2", 17, {device});
        standLiveAt(book, from);
        forward ? book.tapForward() : book.tapBack();
        // Rows that turn the page leave their stop and time at 0, and neither is looked at.
        if (page != 17) {
            book.finishTurning();
            EXPECT_EQ(currentPage(book), page);
            continue;
        }
        // Without a duration there is nothing to catch on the way, and the street must be in place
        // within 0.1 s. Back to its middle stop, a phone takes the distance in halves less 1.6:
        // 2.1 halves give 0.5 s, while 0.7 would come out below zero.
        if (seconds > 0) {
            book.wait(seconds * 0.7);
            EXPECT_GT(std::abs(streetX(book) - stop * halfScreen(book)), 1);
        }
        book.wait(seconds * 0.3 + 0.1);
        EXPECT_NEAR(streetX(book), stop * halfScreen(book), 0.5);
        EXPECT_EQ(currentPage(book), 17);
    }
}

TEST(CrowdedStreet, AnArrowPressedDuringAGlideStillLandsOnItsStop) {
    auto book = Book::openAt("chapter2", 17);
    waitUntilLive(book);
    book.swipeForward();
    // The swipe lets go at about -1.4 halves, so the next stop is the middle one at -2; a glide
    // still running would carry the street off it.
    book.tapForward();
    book.wait(4);
    EXPECT_NEAR(streetX(book), -2 * halfScreen(book), 0.5);
}

TEST(CrowdedStreet, ACancelledDragLeavesNoGlideForTheNextTap) {
    auto book = Book::openAt("chapter2", 17);
    waitUntilLive(book);
    const Vec2 from = book.at(0.9f, 0.9f), to = book.at(0.5f, 0.9f);
    book.down(from);
    book.slide(from, to, 0.2);
    book.cancel(to);
    // Taken right at the cancel, so a glide would show whether it ran before the tap or was set
    // off by it.
    const float left = streetX(book);
    book.wait(1);
    book.tap(to);
    book.wait(1);
    EXPECT_EQ(streetX(book), left);
}

TEST(CrowdedStreet, NeitherACancelledTouchNorAMoveOfNoDurationBlocksTheArrows) {
    auto book = Book::openAt("chapter2", 17, {DeviceClass::phone});
    waitUntilLive(book);
    // From here the middle stop is 1.1 halves back, a distance for which a phone's rule gives less
    // than no time.
    panTo(book, -6.5f * halfScreen(book));
    book.down(book.at(0.5f, 0.9f));
    book.cancel(book.at(0.5f, 0.9f));
    book.tapBack();
    book.waitFrames(2);
    EXPECT_NEAR(streetX(book), -5.4f * halfScreen(book), 0.5);

    book.tapForward();
    // The way from the middle to the end takes a phone 3.6 s. If the move of no duration still
    // counted as running, the arrow above would have been dropped, and the next one could not turn
    // the page.
    book.wait(4);
    book.turnForward();
    EXPECT_EQ(currentPage(book), 18);
}

TEST_ON_BOTH_DEVICES(CrowdedStreet, TheRichLeaveAndWalkBackOnce) {
    auto book = Book::openAt("chapter2", 17, {device});
    const float half = halfScreen(book);
    book.waitUntil(16.1);
    EXPECT_NEAR(book.node("ricosPH").x(), book.perDevice(-7, -16) * half, 0.5);
    panTo(book, -2.9f * half);
    EXPECT_EQ(book.node("ricosPH").scaleX(), 1);

    // The walk home is set off somewhere between -2.9 and -3.1 halves. Going back to -2.5 and on
    // to -3.5 passes that point a second time, which must not start it again.
    for (float place : {-3.1f, -2.5f, -3.5f}) panTo(book, place * half);
    EXPECT_EQ(book.node("ricosPH").scaleX(), -1);
    book.wait(36);
    EXPECT_NEAR(book.node("ricosPH").x(), 7 * half, 0.5);
    EXPECT_NEAR(book.node("rico3").x(), book.perDevice(7, 17) * half, 0.5);

    EXPECT_THAT(book.node("rico1").x(), AllOf(Ge(-270), Le(-160)));
    EXPECT_NEAR(book.node("rico2").x(), 0, 0.5);
    EXPECT_THAT(book.node("paseante").x(), AllOf(Ge(80), Le(180)));
}

TEST_ON_BOTH_DEVICES(CrowdedStreet, EveryoneAnswersOneTapAtATime) {
    auto book = Book::openAt("chapter2", 17, {device});
    book.tap("pobre2/Skeleton");
    EXPECT_EQ(book.node("pobre2").animation(), "reposo") << "the beggars are not there yet";
    waitUntilLive(book);

    const struct {
        float streetX;
        std::string name, sound;
    } people[] = {{0, "senyora", "mujer"},         {-1700, "soldado1", "soldado1"},
                  {-1700, "soldado2", "soldado2"}, {-1900, "pobre1", "pobre1"},
                  {-3060, "pobre2", "pobre2"},     {-3060, "pobre3", "pobre3"}};
    for (const auto& [x, name, sound] : people) {
        SCOPED_TRACE(name);
        panTo(book, x);
        for (int round = 0; round < 2; ++round) {
            const Rect box = book.node(name + "/Skeleton").box();
            // soldado1 is tapped in the right part of his box, because the left part is the flag,
            // which the end of the test shows to give no answer.
            const Vec2 point = box.origin + box.size.toVec2() * Vec2{name == "soldado1" ? 0.8f : 0.3f, 0.5f};
            book.tap(point);
            book.tap(point);
            EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p17_" + sound));
            EXPECT_EQ(book.node(name).animation(), "tap");
            book.wait(2.5);
            EXPECT_EQ(book.node(name).animation(), "reposo") << "back at rest";
        }
    }
    EXPECT_GT(book.node("pobre3/humo").y(), 500) << "the smoke rises from his pipe";

    panTo(book, -1700);
    const Rect ensign = book.node("soldado1/Skeleton").box();
    book.tap(ensign.origin + ensign.size.toVec2() * Vec2{0.2f, 0.5f});
    EXPECT_THAT(book.soundsPlayed(), IsEmpty()) << "his flag takes no tap";
}

TEST(CrowdedStreet, TheFirstBeggarSpitsAFifthOfASecondIntoHisGesture) {
    BookStage stage;
    Node* street = require<PLXParallax>(&stage.openAt("chapter2", 17), "parallaxContainer")->parallaxNode;
    auto* beggar = require<View_chapter2_P17_pobre1>(street, "pobres/pobre1");
    const auto* spit = require<ParticleSystem>(beggar, "escupitajo");
    stage.wait(10);  // the crowd has come alive
    EXPECT_FALSE(spit->isEmitting());

    stage.tap(beggar->convertToWorldSpace(beggar->skeleton->getBoundingBox().center()));
    EXPECT_THAT(Remote::column(stage.journal("sound"), "file"),
                Contains(HasSubstr("fx_chapter2_p17_pobre1")));
    // The two looks, at 0.18 s and 0.23 s, lie on either side of the fifth of a second.
    stage.wait(0.18);
    EXPECT_EQ(spit->getParticleCount(), 0);
    stage.wait(0.05);
    EXPECT_TRUE(spit->isEmitting());
    EXPECT_GT(spit->getParticleCount(), 0);
    EXPECT_EQ(spit->getPosition(), beggar->skeleton->findBone("ref").getWorldPosition())
        << "it leaves his mouth";
}

TEST(CrowdedStreet, TheGrinderWorksWhileHeldAndOnePassMore) {
    auto book = Book::openAt("chapter2", 17);
    waitUntilLive(book);
    const auto volume = [&] { return book.audio().channel("fx_chapter2_p17_afilador").volume; };
    const Vec2 grinder = book.pointOn("afilador/Skeleton");
    // A finger held on the sky leaves him silent, so the volume below comes from touching the
    // grinder himself.
    book.hold(book.at(0.5f, 0.9f), 0.5);
    EXPECT_EQ(volume(), 0);

    book.down(grinder);
    // Half the volume after 0.25 s means that the sound takes about 0.5 s to come in.
    book.wait(0.25);
    EXPECT_NEAR(volume(), 0.5, 0.04);
    book.wait(3);
    EXPECT_EQ(book.node("afilador").animation(), "tap") << "a pass lasts 0.8 s, and he grinds on and on";
    book.cancel(grinder);
    // He was let go at 3.25 s, in the fifth pass, which runs from 3.2 s to 4.0 s. At 3.85 s he is
    // therefore still grinding at full volume.
    book.wait(0.6);
    EXPECT_EQ(volume(), 1);
    EXPECT_EQ(book.node("afilador").animation(), "tap");

    book.down(grinder);  // too early to start again
    // At 4.3 s the last pass is over and the sound is half way down, although a finger is on him:
    // a touch during that pass does not prolong it.
    book.wait(0.45);
    EXPECT_NEAR(volume(), 0.5, 0.07);
    EXPECT_EQ(book.node("afilador").animation(), "reposo");
    book.up(grinder);
    book.tap(grinder);
    book.wait(0.6);
    EXPECT_EQ(volume(), 1);
}

}  // namespace
}  // namespace vantry
