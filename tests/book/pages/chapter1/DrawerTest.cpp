/*
 * Checks the drawer of page 2, which slides ajar by itself, then follows the finger and gives
 * access to the things inside. Its y falls as it opens, between a closed and an open limit that
 * differ by device. The tests wait until 2.1 s, when the drawer stands ajar, before they pull it;
 * the last one works on the stage directly, to drop a page before it enters.
 */
#include "book/support/Book.h"
#include "book/support/BookStage.h"
#include "platform/input/EventDispatcher.h"

namespace vantry {
namespace {

constexpr auto slideSound = "fx_chapter1_p2_cajondesliza";
constexpr auto closeSound = "fx_chapter1_p2_cajoncierra";

// Pulls further than the drawer can go, so it ends at its open limit: on a tablet 420 - 450 = -30
// stops at 20, on a phone 280 - 250 = 30 stops at 60.
void pullOpen(Book& book) {
    book.waitUntil(2.1);
    book.dragBy("cajonFrontal", {30, -book.perDevice(450.0f, 250.0f)});
}

TEST_ON_BOTH_DEVICES(Drawer, SlidesAjarAndThenFollowsTheFingerBetweenItsLimits) {
    auto book = Book::openAt("chapter1", 2, {device});
    const float x = book.node("cajon").x();
    // This pull comes before the drawer has slid ajar and must not change where it comes to stand.
    book.dragBy("cajonFrontal", {0, -100}, 0.3);
    book.waitUntil(2.1);
    EXPECT_NEAR(book.node("cajon").y(), book.perDevice(420, 280), 0.01);

    book.forgetEvents();
    book.dragBy("cajonFrontal", {30, -book.perDevice(450.0f, 250.0f)});
    EXPECT_THAT(book.node("cajon").position(), IsAt(x, book.perDevice(20, 60)));
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    book.dragBy("cajonFrontal", {0, 700});
    EXPECT_EQ(book.node("cajon").y(), book.perDevice(520, 330));
    EXPECT_EQ(book.node("cajonFrontal").y(), book.perDevice(662, 415));
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(closeSound));

    // Opening by 20 and pushing by 40 meets the closed limit anew (520 to 500, then 540 held at
    // 520), which is heard once more.
    book.dragBy("cajonFrontal", {0, -20});
    book.dragBy("cajonFrontal", {0, 40});
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(closeSound));
}

TEST(Drawer, IsHeardOnlyWhileItMovesFast) {
    auto book = Book::openAt("chapter1", 2);
    book.waitUntil(2.1);
    Vec2 finger = book.pointOn("cajonFrontal");
    // Moves the finger on from its last place, so `y` is the length of one step: 7 is silent, 9 is
    // heard.
    const auto volumeAfterMoving = [&](float y) {
        book.move(finger += Vec2{0, y});
        return book.audio().channel(slideSound).volume;
    };
    book.down(finger);
    EXPECT_EQ(volumeAfterMoving(-7), 0);
    EXPECT_EQ(volumeAfterMoving(-9), 1);
    book.wait(0.15);
    EXPECT_EQ(volumeAfterMoving(1), 0);
    EXPECT_EQ(volumeAfterMoving(9), 1);
    // The drawer, at 414 by now, runs into its open limit of 20, where even a long step is silent.
    EXPECT_EQ(volumeAfterMoving(-500), 0);
}

TEST_ON_BOTH_DEVICES(Drawer, OnlyTheUppermostThingMovesAndItStaysInItsBox) {
    auto book = Book::openAt("chapter1", 2, {device});
    pullOpen(book);
    const Vec2 picture = book.node("imagen").position();
    const Vec2 envelope = book.node("sobre").position();
    // The finger must land on both things at once, or the drag would not show that the upper one
    // alone moves.
    ASSERT_TRUE(book.node("imagen").box().contains(book.pointOn("sobre")));

    book.dragBy("sobre", {-260, 10});
    EXPECT_THAT(book.node("sobre").position(), IsAt(-120, envelope.y + 10));
    EXPECT_EQ(book.node("imagen").position(), picture);

    book.dragBy("reloj", {60, 300});
    EXPECT_THAT(book.node("reloj").position(), IsAt(200, book.perDevice(90, 30)));
    book.dragBy("imagen", {10, 200});
    EXPECT_THAT(book.node("imagen").position(), IsAt(picture.x + 10, book.perDevice(150, 90)));
}

TEST_ON_BOTH_DEVICES(Drawer, KeepsWhatIsHiddenOutOfReachButLetsASwipeThrough) {
    auto book = Book::openAt("chapter1", 2, {device});
    book.waitUntil(2.1);
    const Vec2 picture = book.node("imagen").position();
    // The drawer is merely ajar here, so the picture inside does not answer a drag.
    book.dragBy("imagen", {50, 0});
    EXPECT_EQ(book.node("imagen").position(), picture);

    const float y = book.pointOn("cajonFrontal").y;
    book.drag({book.at(0.8f, 0).x, y}, {book.at(0.2f, 0).x, y}, 0.2);
    book.finishTurning();
    EXPECT_EQ(book.pageClass(), "chapter1_p3");
    book.turnBack();
    book.turnBack();
    EXPECT_EQ(book.pageClass(), "portadilla");
}

TEST(Drawer, StaysAsItIsUnderTheMenu) {
    auto book = Book::openAt("chapter1", 2);
    pullOpen(book);
    const Vec2 envelope = book.node("sobre").position();
    const Vec2 onEnvelope = book.pointOn("sobre");
    const Vec2 onFront = book.pointOn("cajonFrontal");
    book.tapMenu();
    book.wait(2);
    for (const Vec2 start : {onEnvelope, onFront}) book.drag(start, start + Vec2{0, 100});
    EXPECT_EQ(book.node("sobre").position(), envelope);
    EXPECT_EQ(book.node("cajon").y(), 20);
}

// A listener left behind would call into the freed page, which the sanitizer build reports.
TEST(Drawer, APageThatNeverEntersTakesItsListenerWithIt) {
    BookStage stage;
    stage.openAt("chapter1", 3);
    hub().turnToPage(2, 2, Direction::back);
    ASSERT_NE(hub().currentPageNode->getChildByName("background")->getChildByName("cajon"), nullptr);
    // Turns away again before a single frame has run, so page 2 is built but never enters.
    hub().turnToPage(3, 2, Direction::forward);
    stage.wait(3);

    int heard = 0;
    const Subscription later =
        EventDispatcher::instance().listen(5, {.began = [&](Touch*, Event*) { return ++heard > 0; }});
    stage.tap({700, 700});
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace vantry
