/*
 * Pushes the two coins of chapter 2, page 5 about with a simulated finger and checks where they
 * end up and whether they clink. knock builds on push: it aims a little short of the other coin
 * and then checks that this coin was really moved. A silent result therefore means a silent
 * collision and not a miss.
 */
#include "book/support/Book.h"

namespace vantry {
namespace {

constexpr const char* clink = "fx_chapter2_p5_monedas";

/// Drags a coin to `target`, holds it still, and lets go.
void push(Book& book, const char* coin, Vec2 target, double seconds) {
    const Vec2 start = book.node(coin).position();
    book.down(start);
    book.slide(start, target, seconds);
    book.wait(0.3);
    book.up(target);
}

/// Pushes a coin a little way into the other.
void knock(Book& book, const char* coin, const char* other, double seconds) {
    const Vec2 target = book.node(other).position();
    const Vec2 way = target - book.node(coin).position();
    // Stops short of the other coin's centre, along the line between the two: with centres 500
    // points apart on a tablet, the finger travels 350.
    push(book, coin, target - way * (book.perDevice(150.0f, 70.0f) / way.length()), seconds);
    EXPECT_GT(book.node(other).position().distance(target), 5);
}

TEST_ON_BOTH_DEVICES(Coins, ClinkOnceWhenTheFirstRunsSidewaysIntoTheSecond) {
    auto book = Book::openAt("chapter2", 5, {device});
    knock(book, "coin1", "coin2", 0.5);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(clink));
}

TEST(Coins, MeetSilentlyInEveryOtherWay) {
    auto slowly = Book::openAt("chapter2", 5);
    knock(slowly, "coin1", "coin2", 3);
    EXPECT_THAT(slowly.soundsPlayed(), IsEmpty());

    auto secondIntoFirst = Book::openAt("chapter2", 5);
    knock(secondIntoFirst, "coin2", "coin1", 0.5);
    EXPECT_THAT(secondIntoFirst.soundsPlayed(), IsEmpty());

    auto fromBelow = Book::openAt("chapter2", 5);
    // Brought under the other coin first, so that the quick push that follows runs upwards. That
    // push is fast, so slowness cannot explain the silence.
    push(fromBelow, "coin1", {fromBelow.node("coin2").x(), 250}, 1);
    knock(fromBelow, "coin1", "coin2", 0.3);
    EXPECT_THAT(fromBelow.soundsPlayed(), IsEmpty());
}

TEST_ON_BOTH_DEVICES(Coins, StayOnTheScreenAndKeepThePageFromTurning) {
    auto book = Book::openAt("chapter2", 5, {device});
    const Vec2 start = book.node("coin1").position();
    const Vec2 beyond = start - book.at(0.6f, 0);
    book.down(start);
    book.slide(start, beyond, 0.3);
    EXPECT_EQ(book.audio().channel("fx_chapter1_p11_carta").volume, 1);
    book.up(beyond);
    book.wait(1);
    EXPECT_GT(book.node("coin1").x(), book.perDevice(115, 63));
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    // A drag that starts away from the coins does turn the page, so it was the coin that held it
    // before.
    book.drag(book.at(0.85f, 0.2f), book.at(0.15f, 0.2f), 0.2);
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 6);
}

TEST_ON_BOTH_DEVICES(Coins, BumpIntoTheSackOnlyOnATablet) {
    auto book = Book::openAt("chapter2", 5, {device});
    const Vec2 onTheSack = book.at(book.perDevice(0.28f, 0.15f), 0.63f);
    push(book, "coin1", onTheSack, 0.6);
    // Compares two truths: a tablet's coin must stay more than 100 points from the goal, a phone's
    // must come within that.
    EXPECT_EQ(book.node("coin1").position().distance(onTheSack) > 100, book.isTablet());
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());
}

TEST(Coins, LeaveTheSackWhereItIsDrawn) {
    auto book = Book::openAt("chapter2", 5);
    book.drag(book.at(0.28f, 0.63f), book.at(0.6f, 0.8f));
    EXPECT_THAT(book.node("background").position(), IsAt(768, 1024));
    book.turnBack();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 4);
}

}  // namespace
}  // namespace vantry
