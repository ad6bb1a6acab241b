/*
 * Tests the harness itself: that its clock agrees with the page's across turns, and that a book
 * with a missing asset fails the test that opened it.
 */
#include "book/support/Book.h"

#include <gtest/gtest-spi.h>

namespace vantry {
namespace {

TEST_ON_BOTH_DEVICES(Harness, KeepsThePagesTimeAcrossTurns) {
    auto book = Book::openAt("chapter1", 1, {device});
    EXPECT_EQ(book.screen(), book.perDevice(Size{1536, 2048}, Size{640, 1136}));
    EXPECT_NEAR(book.pageTime(), Book::openingTime, 0.001);
    EXPECT_THAT(book.events("transition"), IsEmpty());
    book.waitUntilUncovered();
    EXPECT_FALSE(book.has("black"));

    book.swipeBack();
    book.finishTurning();
    EXPECT_NE(book.pageClass(), "portadilla");
    book.turnForward();
    EXPECT_EQ(book.pageClass(), "portadilla");
    // `finishTurning` stops as the fade ends, so the page's age equals the fade's length.
    EXPECT_NEAR(book.pageTime(), book.perDevice(1.0, 0.8), 0.02);
}

TEST(Harness, FailsATestWhoseBookMissesSomething) {
    const TempFolder assets;
    for (const auto& entry : std::filesystem::directory_iterator(Book::sampleFolder())) {
        if (entry.path().filename() != "Video")
            create_symlink(entry, assets.path() / entry.path().filename());
    }
    // The book is a temporary, so it also ends within this statement. Exactly one failure, with
    // "Intro" in its text, must be reported by then.
    EXPECT_NONFATAL_FAILURE(Book::openAt("chapter1", 1, {.assets = assets.path()}), "Intro");
}

}  // namespace
}  // namespace vantry
