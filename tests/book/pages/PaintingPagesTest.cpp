/*
 * Checks the pages whose picture can be slid with a finger. The fixture opens one painting on one
 * device for each test, and the shared tests then cover the sliding sound, the limit of the slide
 * and which swipes turn the page. Two separate tests look at the letter's scale and at leaving a
 * page with a finger still down.
 */
#include "book/support/Book.h"

namespace vantry {
namespace {

struct Painting {
    const char* chapter;
    int page;
};

std::ostream& operator<<(std::ostream& stream, const Painting& painting) {
    return stream << painting.chapter << "_p" << painting.page;
}

// All three paintings are heard on this one channel, whatever their chapter.
float slidingVolume(Book& book) {
    return book.audio().channel("fx_chapter1_p11_carta").volume;
}

class PaintingPages : public TestWithParam<std::tuple<Painting, DeviceClass>> {
protected:
    // Must stay declared above `book`, whose initializer reads it: members are initialised in
    // order of declaration.
    const Painting painting = std::get<0>(GetParam());
    Book book = Book::openAt(painting.chapter, painting.page, {std::get<1>(GetParam())});
};

TEST_P(PaintingPages, SlidesAudiblyUntilHalfOfItIsOffTheScreen) {
    EXPECT_THAT(book.node("textPH").children(), SizeIs(1));
    const Vec2 start = book.node("image").position();
    book.wait(1);
    EXPECT_THAT(book.node("image").position(), IsAt(start.x, start.y));

    book.down(start);
    // A finger that rests on the picture without moving makes no sound.
    book.wait(0.2);
    EXPECT_EQ(slidingVolume(book), 0);
    const Vec2 farLeft{-2000, start.y};
    book.slide(start, farLeft, 2);
    EXPECT_EQ(slidingVolume(book), 1);
    book.up(farLeft);
    EXPECT_EQ(slidingVolume(book), 0);

    book.wait(1);
    // The finger went to x = -2000, but the picture's position stops within 45 of the screen's
    // left edge.
    EXPECT_NEAR(book.node("image").x(), 0, 45);
}

TEST_P(PaintingPages, TurnsOnlyOnASwipeThatMissesThePicture) {
    const Vec2 start = book.node("image").position() + book.at(0.15f, 0);
    book.drag(start, start - book.at(0.6f, 0), 0.2);
    book.wait(0.1);
    EXPECT_FALSE(book.isInTransition());

    // The same quick swipe near the top of the screen, clear of the picture and to the right,
    // turns one page back.
    book.drag(book.at(0.15f, 0.95f), book.at(0.85f, 0.95f), 0.2);
    EXPECT_EQ(book.settings()["currentPage"].asInt(), painting.page - 1);
}

INSTANTIATE_TEST_SUITE_P(All, PaintingPages,
                         Combine(Values(Painting{"chapter1", 11}, Painting{"chapter1", 21},
                                        Painting{"biografia", 2}),
                                 bothDevices));

TEST_ON_BOTH_DEVICES(PaintingLetter, CarriesItsWords) {
    auto book = Book::openAt("chapter1", 11, {device});
    EXPECT_FLOAT_EQ(book.node("image/dialog/1").scale(), book.perDevice(1.0f, 0.62f));
}

TEST(PaintingPortrait, CanBeLeftInTheMiddleOfADrag) {
    auto book = Book::openAt("chapter1", 21);
    book.down(book.pointOn("image"), 1);
    book.turnForward();
    // Finger 1 lifts after its page has been left, and the book must still turn back normally.
    book.up(book.center(), 1);
    book.swipeBack();
    book.finishTurning();
    EXPECT_EQ(book.pageClass(), "chapter1_p21");
}

}  // namespace
}  // namespace vantry
