#include "book/support/Book.h"

namespace vantry {
namespace {

std::vector<int> opacities(Book& book) {
    std::vector<int> result;
    for (const char* name : {"silla_pincel", "colbry", "silla_png", "silla_color"})
        result.push_back(book.node(name).opacity());
    return result;
}

/// Taps twice, of which only the first counts, and waits the step out.
void playStep(Book& book) {
    for (int tap = 0; tap < 2; ++tap) {
        book.tap("silla_png");
        book.wait(1.4);
    }
}

bool colbryMoves(Book& book) {
    const Shot before = book.shot();
    book.wait(1.3);
    return book.shot().differenceFrom(before, book.node("silla_png").box()) > 0;
}

TEST_ON_BOTH_DEVICES(MakingOfColbry, GoesRoundFromPencilToColour) {
    auto book = Book::openAt("sketchbook", 7, {device});
    book.tap(book.at(0.5f, 0.2f));
    book.waitUntilUncovered();
    EXPECT_THAT(opacities(book), Each(0));

    playStep(book);
    EXPECT_THAT(opacities(book), ElementsAre(255, 255, 0, 0));
    EXPECT_FALSE(colbryMoves(book));
    playStep(book);
    EXPECT_THAT(opacities(book), ElementsAre(255, 255, 255, 0));
    EXPECT_TRUE(colbryMoves(book));
    playStep(book);
    EXPECT_THAT(opacities(book), Each(255));
    playStep(book);
    EXPECT_THAT(opacities(book), Each(0));
    playStep(book);
    EXPECT_THAT(opacities(book), ElementsAre(255, 255, 0, 0));

    book.turnForward();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 8);
    book.turnBack();
    book.turnBack();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 6);
}

}  // namespace
}  // namespace vantry
