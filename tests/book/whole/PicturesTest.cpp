#include "book/whole/Pictures.h"

#include <functional>

#include <fmt/core.h>

#include "book/whole/Reading.h"

// Every page of the book, as its reader sees it while it opens, once it has settled, and during and after
// each of its own interactions, held against the pictures in pictures/. `scripts/pictures` makes them again.
namespace vantry {
namespace {

std::string nameOf(const Place& place) {
    return place.chapter + "_p" + std::to_string(place.page);
}

/// A page open on a screen, and the pictures taken of it, numbered in the order of their moments.
struct Sitting {
    Book book;
    Screen screen;
    std::string place;
    int pictures = 0;

    void look(const std::string& moment) {
        expectPicture(book.shot(), screen, fmt::format("{}-{}-{}", place, pictures++, moment));
    }
    Vec2 point(Vec2 fractions) { return book.at(fractions.x, fractions.y); }
};

/// What a reader does or sees next on a page.
using Step = std::function<void(Sitting&)>;

Step look(std::string moment) {
    return [=](Sitting& sitting) { sitting.look(moment); };
}
/// A picture once the page has been open for that long.
Step at(double pageTime, std::string moment) {
    return [=](Sitting& sitting) {
        sitting.book.waitUntil(pageTime);
        sitting.look(moment);
    };
}
/// A picture that long after the step before.
Step after(double seconds, std::string moment) {
    return [=](Sitting& sitting) {
        sitting.book.wait(seconds);
        sitting.look(moment);
    };
}
Step tap(std::string path) {
    return [=](Sitting& sitting) { sitting.book.tap(path); };
}
/// At a point given as fractions of the screen.
Step tapAt(Vec2 fractions) {
    return [=](Sitting& sitting) { sitting.book.tap(sitting.point(fractions)); };
}
Step press(std::string path) {
    return [=](Sitting& sitting) { sitting.book.down(sitting.book.pointOn(path)); };
}
/// Lifts the finger of `press` where it is.
Step lift(std::string path) {
    return [=](Sitting& sitting) { sitting.book.up(sitting.book.pointOn(path)); };
}
/// By fractions of the screen.
Step drag(std::string path, Vec2 by, double seconds = 0.6) {
    return [=](Sitting& sitting) { sitting.book.dragBy(path, sitting.book.screen().toVec2() * by, seconds); };
}
/// The forward arrow, which on a page with steps of its own takes the next.
Step next() {
    return [](Sitting& sitting) { sitting.book.tapForward(); };
}
Step tilt(float x, float y) {
    return [=](Sitting& sitting) { sitting.book.tilt(x, y); };
}

/// A page's own moments, after the two that every page has.
struct Beats {
    /// By then, whatever the page does by itself has come to rest or settled into a loop.
    double settled = 8;
    std::vector<Step> steps;
};

/// The picture of the page while it opens, still under the fading cover of the book's first page.
constexpr double openingTime = 2.5;

const std::map<std::string, Beats, std::less<>>& beatsOfEveryPage() {
    static const std::map<std::string, Beats, std::less<>> beats{
        // The cover
        {"cover_p1", {.steps = {tapAt({0.5f, 0.5f}), after(1, "dawning"), after(4, "dawn")}}},
        {"cover_p2", {.steps = {tap("vandrel"), after(0.5, "tapped"), after(3, "after")}}},

        // Chapter 1
        {"chapter1_p2",
         {.steps = {drag("cajon", {0, -0.2f}), look("open"), press("cajon"), after(0.5, "held"),
                    lift("cajon")}}},
        {"chapter1_p4", {.steps = {tilt(1, 0), after(1, "tilted"), tilt(0, 0)}}},
        {"chapter1_p5", {.steps = {next(), after(1, "next")}}},
        {"chapter1_p6", {.steps = {tap("campanilla"), after(0.4, "ringing"), after(4, "rung")}}},

        // Chapter 2

        // Chapter 2, from page 16

        // Chapter 3

        // The sketchbook, the biography, the credits and the extras
    };
    return beats;
}

const Beats& beatsOf(const std::string& place) {
    static const Beats none;
    const auto found = beatsOfEveryPage().find(place);
    return found == beatsOfEveryPage().end() ? none : found->second;
}

class Pictures : public TestWithParam<std::tuple<Place, Screen>> {};

TEST_P(Pictures, OfThePage) {
    const auto [place, screen] = GetParam();
    const bool everyMoment = screen == Screen::tablet || screen == Screen::phone;
    const std::string name = nameOf(place);
    Sitting sitting{Book::openAt(place.chapter, place.page, on(screen, {.environment = atAFixedTimeOfDay()})),
                    screen, name};
    const Beats& beats = beatsOf(name);
    forgetPictures(screen, name);

    if (everyMoment) at(openingTime, "opening")(sitting);
    at(beats.settled, "settled")(sitting);
    if (!everyMoment) return;
    for (const Step& step : beats.steps) step(sitting);
}

std::string testName(const TestParamInfo<Pictures::ParamType>& info) {
    std::ostringstream name;
    name << nameOf(std::get<Place>(info.param)) << "_" << std::get<Screen>(info.param);
    std::string text = name.str();
    std::ranges::replace(text, '-', '_');
    return text;
}

INSTANTIATE_TEST_SUITE_P(Book, Pictures,
                         Combine(ValuesIn(allPlaces()), Values(Screen::tablet, Screen::phone,
                                                               Screen::wideTablet, Screen::tallPhone)),
                         testName);

TEST(Pictures, AreTakenOfPagesThatExist) {
    for (const auto& [page, beats] : beatsOfEveryPage()) {
        EXPECT_TRUE(std::ranges::any_of(allPlaces(), [&](const Place& place) {
            return nameOf(place) == page;
        })) << page;
    }
}

}  // namespace
}  // namespace vantry
