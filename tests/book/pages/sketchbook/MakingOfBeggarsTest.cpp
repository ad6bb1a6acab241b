#include "book/support/Book.h"

namespace vantry {
namespace {

/// Whether each of the two gestures at some moment of the next six seconds.
std::pair<bool, bool> gestures(Book& book) {
    std::pair seen{false, false};
    for (int look = 0; look < 12; ++look) {
        book.wait(0.5);
        seen.first |= book.node("pobre1").animation() == "tap";
        seen.second |= book.node("pobre2").animation() == "tap";
    }
    return seen;
}

TEST_ON_BOTH_DEVICES(MakingOfBeggars, GoesRoundItsFourStepsATapAtATime) {
    auto book = Book::openAt("sketchbook", 9, {device});
    const auto opacities = [&] {
        return std::vector{book.node("fondo_png").opacity(), book.node("pobre1").opacity(),
                           book.node("pobre2").opacity(), book.node("fondo_color").opacity()};
    };
    const auto step = [&] {
        book.tap(book.center());
        book.wait(1.9);
        book.tap(book.center());  // too early
        book.wait(0.2);
    };
    book.tap(book.at(0.5f, 0.95f));
    book.waitUntilUncovered();
    EXPECT_THAT(opacities(), Each(0));

    for (int round = 0; round < 2; ++round) {
        step();
        EXPECT_THAT(opacities(), ElementsAre(255, 255, 255, 0));
        const Shot frozen = book.shot();
        EXPECT_EQ(gestures(book), std::pair(false, false));
        EXPECT_EQ(book.shot().differenceFrom(frozen), 0);

        book.tap(book.center());
        EXPECT_GT(book.shot().differenceFrom(frozen), 0.001) << "the bones show at once";
        EXPECT_EQ(gestures(book), std::pair(true, true));
        step();
        EXPECT_THAT(opacities(), Each(255));
        step();
        EXPECT_THAT(opacities(), Each(0));
    }

    // Their gestures have not armed them for taps of their own.
    book.tap("pobre1/Skeleton");
    EXPECT_EQ(book.node("pobre1").animation(), "reposo");
    const bool forwards = book.isTablet();
    forwards ? book.turnForward() : book.turnBack();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), forwards ? 1 : 8);
}

}  // namespace
}  // namespace vantry
