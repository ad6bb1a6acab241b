#include "book/support/Book.h"

namespace vantry {
namespace {

/// How many gestures each of the two begins in the next ten and a half seconds: a figure that gestures at
/// random, 2 to 5 s after its last, does so twice at least.
std::pair<int, int> gestures(Book& book) {
    std::pair begun{0, 0};
    std::pair gesturing{false, false};
    for (int look = 0; look < 105; ++look) {
        book.wait(0.1);
        const NodeState scene = book.scene();
        const std::pair now{scene.node("pobre1").animation() == "tap",
                            scene.node("pobre2").animation() == "tap"};
        begun.first += now.first && !gesturing.first;
        begun.second += now.second && !gesturing.second;
        gesturing = now;
    }
    return begun;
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
        EXPECT_EQ(gestures(book), std::pair(0, 0));
        EXPECT_EQ(book.shot().differenceFrom(frozen), 0);

        book.tap(book.center());
        EXPECT_GT(book.shot().differenceFrom(frozen), 0.001) << "the bones show at once";
        EXPECT_THAT(gestures(book), Pair(Ge(2), Ge(2)));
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
