/*
 * Takes pages 4 and 5 of the first chapter through their pans: an arrow moves the picture from
 * stop to stop, and turns the page only at the last stop in its direction. The tests tap, wait for
 * the pan, and compare the place of the picture and the texts in view with those of the stop. On
 * the rooftops an arrow tapped during a move is lost, so the lengths of the waits are part of what
 * is checked. A page entered from the one after it starts at its last stop.
 */
#include "book/support/Book.h"

namespace vantry {
namespace {

Vec2 layers(Book& book) {
    return book.node("ParallaxNode").position();
}

/// The texts that are fully opaque and on the screen.
std::vector<std::string> textsInView(Book& book, std::initializer_list<const char*> holders) {
    std::vector<std::string> shown;
    for (const char* name : holders) {
        const NodeState holder = book.node(name);
        const Rect screen{{}, book.screen()};
        // Asking for exactly 255 leaves out a text that is still fading, and the test of the
        // centre leaves out one that is opaque but has moved off the screen with its layer.
        if (holder.opacity() == 255 && screen.contains(holder.children().at(0).box().center()))
            shown.push_back(name);
    }
    return shown;
}

void stepForward(Book& book, double seconds) {
    // Nothing here checks that the tap was taken; callers tell by where the picture stands
    // afterwards.
    book.tapForward();
    book.wait(seconds);
}

void stepBack(Book& book, double seconds) {
    book.tapBack();
    book.wait(seconds);
}

TEST(Rooftops, ATabletPansThroughTwoStopsInBothDirections) {
    auto book = Book::openAt("chapter1", 4);
    const auto texts = [&] { return textsInView(book, {"textPH1", "textPH2"}); };
    stepForward(book, 3.6);
    EXPECT_THAT(layers(book), IsAt(-11, -250)) << "a turn during the opening move is lost";
    EXPECT_THAT(texts(), ElementsAre("textPH1"));
    EXPECT_EQ(book.audio().musicParameter("pags_ch1"), 4);

    // Each text fades out over two seconds, and then the other in over two.
    stepForward(book, 1);
    // This tap falls one second into the pan and must be lost, or it would turn the page. Three
    // seconds in, the old text has had its two to fade out and the new one is half way through its
    // own, at 127.
    stepForward(book, 2);
    EXPECT_NEAR(book.node("textPH2").opacity(), 127, 5);
    book.wait(1.1);
    EXPECT_THAT(layers(book), IsAt(-800, 450));
    EXPECT_THAT(texts(), ElementsAre("textPH2"));
    book.turnForward();
    ASSERT_EQ(book.pageClass(), "chapter1_p5");

    book.turnBack();
    // Entered from page 5, the page stands at its second stop at once.
    EXPECT_THAT(layers(book), IsAt(-800, 450));
    EXPECT_THAT(texts(), ElementsAre("textPH2"));
    stepBack(book, 3);
    EXPECT_NEAR(book.node("textPH1").opacity(), 127, 5);
    book.wait(1.1);
    EXPECT_THAT(layers(book), IsAt(-11, -250));
    EXPECT_THAT(texts(), ElementsAre("textPH1"));
    book.turnBack();
    EXPECT_EQ(book.pageClass(), "chapter1_p3");
}

TEST(Rooftops, APhonePansThroughThreeStopsInBothDirections) {
    auto book = Book::openAt("chapter1", 4, {DeviceClass::phone});
    const auto expectStop = [&](Vec2 position, const char* text) {
        EXPECT_THAT(layers(book), IsAt(position.x, position.y));
        EXPECT_THAT(textsInView(book, {"textPH1", "textPH2", "textPH3"}), ElementsAre(text));
    };
    // A pan takes four seconds, and its texts fade over the first two, so that one second in, a fading one
    // is half seen.
    const auto expectPanTo = [&](Vec2 position, const char* text, const char* fading) {
        book.wait(1);
        EXPECT_NEAR(book.node(fading).opacity(), 127, 5) << fading;
        book.wait(3.1);
        expectStop(position, text);
    };
    stepForward(book, 0.6);
    // The tap made as the page opened was lost here too, so the picture is still at the first
    // stop.
    expectStop({0, -50}, "textPH1");
    book.tapForward();
    expectPanTo({-640, 150}, "textPH2", "textPH2");
    book.tapForward();
    expectPanTo({-1280, 150}, "textPH3", "textPH3");
    book.turnForward();
    ASSERT_EQ(book.pageClass(), "chapter1_p5");

    book.turnBack();
    expectStop({-1280, 150}, "textPH3");
    // Coming back, the middle text is seen already, off the screen, and only the last one fades.
    book.tapBack();
    expectPanTo({-640, 150}, "textPH2", "textPH3");
    book.tapBack();
    expectPanTo({0, -50}, "textPH1", "textPH1");
    book.turnBack();
    EXPECT_EQ(book.pageClass(), "chapter1_p3");
}

TEST(Rooftops, TiltStaysNearTheStopAndATurnFirstGoesBackToIt) {
    auto book = Book::openAt("chapter1", 4);
    book.tilt(0, -1);
    book.waitUntil(8);
    // The tilt has carried the picture from -11 to -200. The arrow back then returns it to the
    // stop instead of turning the page.
    EXPECT_EQ(layers(book).x, -200);
    book.tilt(0, 0);
    stepBack(book, 1.1);
    EXPECT_THAT(layers(book), IsAt(-11, -250));

    stepForward(book, 4.1);
    book.tilt(0, 1);
    book.wait(3);
    // The opposite tilt takes it 200 from the second stop, from -800 to -600, and an arrow forward
    // must again undo that first.
    EXPECT_EQ(layers(book).x, -600);
    book.tilt(0, 0);
    stepForward(book, 1.1);
    EXPECT_THAT(layers(book), IsAt(-800, 450));
}

TEST(Rooftops, AShortPanLeavesNoFadeBehindToBringItsTextBack) {
    auto book = Book::openAt("chapter1", 4);
    book.tilt(0, -1);
    book.waitUntil(8);
    book.tilt(0, 0);
    // The way back to the stop takes at most 1.1 s, while a fade takes two. A fade that ran on
    // would show textPH1 again during the next pan, beside textPH2.
    stepBack(book, 1.1);
    stepForward(book, 5);
    EXPECT_EQ(book.node("textPH1").opacity(), 0);
    EXPECT_EQ(book.node("textPH2").opacity(), 255);
}

TEST_ON_BOTH_DEVICES(Rooftops, TheClockChimesAtMostEveryFiveSeconds) {
    auto book = Book::openAt("chapter1", 4, {device});
    book.waitUntil(5.1);
    const Vec2 dial = book.perDevice<Vec2>({721, 1150}, {388, 707});
    book.tap(book.at(0.1f, 0.6f));
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    book.tap(dial);
    book.wait(4.8);
    book.tap(dial);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter1_p4_bigben"));
    // This makes 4.8 + 0.3 = 5.1 s since the chime. The tap refused at 4.8 s must not have started
    // the five seconds anew.
    book.wait(0.3);
    book.tap(dial);
    EXPECT_THAT(book.soundsPlayed(), SizeIs(1));
}

TEST(Rooftops, SmokeThatMovedIntoALayerHasOneFigure) {
    auto book = Book::openAt("chapter1", 4);
    const auto chimneys = book.all("ParallaxNode/View_chapter1_P4_smoke");
    ASSERT_THAT(chimneys, SizeIs(2));
    for (const NodeState& smoke : chimneys) {
        EXPECT_THAT(smoke.children(), SizeIs(1));
        EXPECT_EQ(smoke.animation(), "animation");
    }
}

TEST_ON_BOTH_DEVICES(TallHouse, AnArrowWaitsForColbryBeforeItPansUp) {
    auto book = Book::openAt("chapter1", 5, {device});
    const auto texts = [&] { return textsInView(book, {"text1", "text2"}); };
    const auto picture = [&] { return book.node("background").box(); };
    const float bottom = book.perDevice(0, -113);
    EXPECT_THAT(texts(), ElementsAre("text1"));

    stepForward(book, 3.9);
    // The picture has not moved after 3.9 s, as Colbry goes in first. The pan up is then over
    // within the next 5.3 s.
    EXPECT_NEAR(picture().origin.y, bottom, 0.01);
    stepForward(book, 5.3);
    EXPECT_NEAR(picture().origin.y + picture().size.height, book.perDevice(2048, 1193), 1);
    EXPECT_THAT(texts(), ElementsAre("text2"));
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter1_p5_pasos"));
    book.turnForward();
    ASSERT_EQ(book.pageClass(), "chapter1_p6");

    book.turnBack();
    EXPECT_THAT(texts(), ElementsAre("text2"));
    stepBack(book, 5.1);
    EXPECT_NEAR(picture().origin.y, bottom, 0.01);
    book.wait(1.5);
    EXPECT_THAT(texts(), ElementsAre("text1"));
    book.turnBack();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 4);
}

TEST_ON_BOTH_DEVICES(TallHouse, ATapSendsColbryInOnceAndSparesTheWait) {
    auto book = Book::openAt("chapter1", 5, {device});
    const float y = book.node("background").y();
    book.tap(book.center());
    book.wait(1);
    book.tap(book.center());
    book.wait(7.1);
    EXPECT_THAT(book.soundsPlayed(), SizeIs(1));
    EXPECT_THAT(book.node("colbry").position(), IsAt(book.perDevice(350, 170), 0));
    EXPECT_EQ(book.node("colbry").animation(), "reposo");
    // A tap moves only Colbry, never the picture.
    EXPECT_EQ(book.node("background").y(), y);

    book.swipeForward();
    book.wait(2);
    // With Colbry already in his place, the picture is well on its way two seconds after the
    // swipe, where the arrow alone needed 3.9 s before it began.
    EXPECT_LT(book.node("background").y(), y - 100);
}

TEST(TallHouse, TurnsBackFromTheStreetOnATallPhone) {
    // Starting from page 6 brings the reader to the upper end of page 5, which must pan down
    // before it can be left backwards.
    auto book = Book::openAt("chapter1", 6, {.arguments = {"--screen", "640x1386@326"}});
    book.turnBack();
    stepBack(book, 5.1);
    ASSERT_NEAR(book.node("background").y(), -138, 0.01);
    book.turnBack();
    EXPECT_EQ(book.pageClass(), "chapter1_p4_iphone");
}

TEST(TallHouse, VandrelFacesTheWayHePacesAndTheLampsFaceTheStreet) {
    auto book = Book::openAt("chapter1", 5);
    for (const auto& [time, facing] : {std::pair{3, 1}, {11, -1}, {19, 1}}) {
        book.waitUntil(time);
        const float x = book.node("vandrel").x();
        book.wait(0.5);
        // He moves left at scale 1 and right at -1, so movement times facing is negative either
        // way. The times 3, 11 and 19 s catch him in both directions.
        EXPECT_LT((book.node("vandrel").x() - x) * facing, 0);
        EXPECT_EQ(book.node("vandrel/Skeleton").scaleX(), facing);
    }

    // The two lamps lie on opposite sides of their nodes, farola1 to the right and farola2 to the
    // left.
    EXPECT_GT(book.node("farola1/Skeleton").box().center().x, book.node("farola1").x());
    EXPECT_LT(book.node("farola2/Skeleton").box().center().x, book.node("farola2").x());
    EXPECT_THAT(book.all("crepitar"), SizeIs(2));
}

}  // namespace
}  // namespace vantry
