/*
 * Walks the drawing of Colbry through its cycle of four steps, from pencil to line to colour to
 * blank, and on to pencil again. The helpers play one step, read the four opacities, count blinks
 * and compare pictures; the test uses them to tell a still figure from a living one.
 */
#include "book/support/Book.h"

namespace vantry {
namespace {

// The order of the names is the order in which the ElementsAre lists below give their values.
std::vector<int> opacities(Book& book) {
    std::vector<int> result;
    for (const char* name : {"silla_pincel", "colbry", "silla_png", "silla_color"})
        result.push_back(book.node(name).opacity());
    return result;
}

/// Taps twice, of which only the first counts, and waits the step out.
void playStep(Book& book) {
    // Were the second tap to count, the drawing would move on two steps and the expectations would
    // miss every other one.
    for (int tap = 0; tap < 2; ++tap) {
        book.tap("silla_png");
        book.wait(1.4);
    }
}

/// The blinks that Colbry begins in the next `seconds`.
int blinks(Book& book, double seconds) {
    int begun = 0;
    for (bool shut = false; seconds > 0; seconds -= 0.05) {
        book.wait(0.05);
        // Counts the change from open to shut, so a blink seen in several looks 0.05 s apart
        // counts once.
        const bool wasShut = std::exchange(shut, book.node("colbry").animation(1) == "parpadeo");
        begun += shut && !wasShut;
    }
    return begun;
}

// Compares two pictures 1.3 s apart inside the box of the chair alone, so movement elsewhere on
// the page does not count.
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
    EXPECT_EQ(blinks(book, 3), 0);
    playStep(book);
    EXPECT_THAT(opacities(book), ElementsAre(255, 255, 255, 0));
    EXPECT_TRUE(colbryMoves(book));
    EXPECT_GE(blinks(book, 6), 2) << "a blink comes 1 to 2.5 s after the last";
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
