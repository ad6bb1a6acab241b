/*
 * Taps the bell on page 6 and checks its movement, animation and sound.
 */
#include "book/support/Book.h"

namespace vantry {
namespace {

TEST_ON_BOTH_DEVICES(Bell, SwaysAndRingsWhenTappedButNotWhileItRings) {
    auto book = Book::openAt("chapter1", 6, {device});
    // Any difference within the bell's box between two shots half a second apart counts as
    // swaying.
    const auto sways = [&] {
        const Shot before = book.shot();
        book.wait(0.5);
        return book.shot().differenceFrom(before, book.node("campanilla/Skeleton").box()) > 0;
    };
    book.tap(book.at(0.02f, 0.6f));
    book.waitUntil(5);
    EXPECT_TRUE(sways()) << "after its first swing";
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    book.tap("campanilla");
    // The second tap falls while the bell still rings, so one sound is logged for both.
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
