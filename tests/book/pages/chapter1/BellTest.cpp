#include "book/support/Book.h"

namespace vantry {
namespace {

TEST_ON_BOTH_DEVICES(Bell, RingsWhenTappedButNotWhileItRings) {
    auto book = Book::openAt("chapter1", 6, {device});
    book.tap(book.at(0.02f, 0.6f));
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    book.tap("campanilla");
    book.tap("campanilla");
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter1_p6_campanita"));
    EXPECT_EQ(book.node("campanilla").animation(), "sonar");

    book.wait(5);
    EXPECT_EQ(book.node("campanilla").animation(), "reposo");
    book.tap("campanilla");
    EXPECT_THAT(book.soundsPlayed(), SizeIs(1));
}

}  // namespace
}  // namespace vantry
