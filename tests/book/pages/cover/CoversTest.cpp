/*
 * Plays the first two cover pages and checks what a tap starts, when a page turns by itself and
 * where a moving node is at a given second. A test opens a page through Book, then mixes taps and
 * waits and reads opacity, animation or position back. The waits add up, so a line moved or
 * removed shifts what the later ones measure.
 */
#include "book/support/Book.h"

namespace vantry {
namespace {

TEST_ON_BOTH_DEVICES(FrontCover, TapsFadeTheColourInAndOutAndInAgainOneAtATime) {
    auto book = Book::openAt("cover", 1, {device});
    const auto colourAfter = [&](double seconds) {
        book.wait(seconds);
        return book.node("img_color").opacity();
    };
    book.tap(book.at(0.5f, 0.9f));
    EXPECT_EQ(colourAfter(1), 0);

    book.tap("img_color");
    EXPECT_NEAR(colourAfter(1), 127, 4);
    // Falls one second into the fade, about half way, and must be ignored: 2.5 s later the colour
    // is full, where a reversal would have taken it back towards 0.
    book.tap("img_color");
    EXPECT_EQ(colourAfter(2.5), 255);

    book.tap("img_color");
    EXPECT_NEAR(colourAfter(1), 127, 4);
    book.tap("img_color");
    EXPECT_EQ(colourAfter(1.1), 0);

    book.tap("img_color");
    EXPECT_NEAR(colourAfter(1), 127, 4) << "and in again";
}

TEST_ON_BOTH_DEVICES(FrontCover, TurnsByItselfAfterTheThirdHint) {
    auto book = Book::openAt("cover", 1, {device});
    // The turn must fall between 19.3 s and 21.3 s, the two moments at which the page is read.
    book.waitUntil(19.3);
    EXPECT_EQ(book.pageClass(), "cover_p1");
    book.wait(2);
    EXPECT_EQ(book.pageClass(), "cover_p2");
    book.turnBack();
    EXPECT_EQ(book.pageClass(), "cover_p1");
}

TEST_ON_BOTH_DEVICES(SecondCover, VandrelDancesOnceForEachTapAndTheSmokeGoesWithHim) {
    auto book = Book::openAt("cover", 2, {device});
    book.tap(book.at(0.05f, 0.5f));
    EXPECT_EQ(book.node("vandrel").animation(), "reposo");
    const Rect figure = book.node("vandrel/Skeleton").box();
    const Vec2 pipe = book.node("humo").position();
    EXPECT_TRUE(figure.contains(pipe));

    book.tap(figure.center());
    book.wait(3.2);
    EXPECT_EQ(book.node("vandrel").animation(), "baile");
    EXPECT_LT(book.node("humo").y(), pipe.y - 30) << "he is bowing";
    // Comes 3.2 s into the dance and must not start another: a second later he is at rest, while a
    // new dance would still be running.
    book.tap(figure.center());
    book.wait(1);
    EXPECT_EQ(book.node("vandrel").animation(), "reposo");

    book.tap(figure.center());
    EXPECT_EQ(book.node("vandrel").animation(), "baile");
    book.turnForward();
    EXPECT_EQ(book.pageClass(), "cover_p3");
}

TEST(SecondCover, TheFingerDriftsOutAndBack) {
    auto book = Book::enterAt("cover", 2);
    const Vec2 start = book.node("finger").position();
    book.waitUntil(2.55);
    EXPECT_THAT(book.node("finger").position(), IsNear(start.x, start.y, 3));
    EXPECT_NEAR(book.node("finger").opacity(), 100, 6);
    book.waitUntil(3.55);
    EXPECT_THAT(book.node("finger").position(), IsNear(start.x - 80, start.y - 20, 3));
    EXPECT_NEAR(book.node("finger").opacity(), 255, 6);
}

}  // namespace
}  // namespace vantry
