#include "book/whole/Pictures.h"

#include <functional>
#include <ranges>
#include <utility>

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
    /// Where the finger of `press` or `pressAt` is.
    Vec2 finger;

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
/// Without a picture.
Step wait(double seconds) {
    return [=](Sitting& sitting) { sitting.book.wait(seconds); };
}
Step tap(std::string path) {
    return [=](Sitting& sitting) { sitting.book.tap(path); };
}
/// At a point given as fractions of the screen.
Step tapAt(Vec2 fractions) {
    return [=](Sitting& sitting) { sitting.book.tap(sitting.point(fractions)); };
}
/// A finger down at a point given as fractions of the screen.
Step pressAt(Vec2 fractions) {
    return [=](Sitting& sitting) {
        sitting.finger = sitting.point(fractions);
        sitting.book.down(sitting.finger);
    };
}
/// At a point of what a node shows, given as fractions of its box (a figure's middle may be the one part of
/// it that takes no tap).
Step tapOn(std::string path, Vec2 fractions) {
    return [=](Sitting& sitting) {
        const Rect box = sitting.book.node(path).box();
        sitting.book.tap(box.origin + box.size.toVec2() * fractions);
    };
}
Step press(std::string path) {
    return [=](Sitting& sitting) {
        sitting.finger = sitting.book.pointOn(path);
        sitting.book.down(sitting.finger);
    };
}
/// Moves the finger of `press` or `pressAt`, which stays down, to a point given as fractions of the screen.
Step slideTo(Vec2 fractions, double seconds) {
    return [=](Sitting& sitting) {
        const Vec2 from = std::exchange(sitting.finger, sitting.point(fractions));
        sitting.book.slide(from, sitting.finger, seconds);
    };
}
/// Moves the finger of `press` or `pressAt`, by fractions of the screen, and leaves it down.
Step slideBy(Vec2 by, double seconds) {
    return [=](Sitting& sitting) {
        const Vec2 to = sitting.finger + sitting.book.screen().toVec2() * by;
        sitting.book.slide(sitting.finger, to, seconds);
        sitting.finger = to;
    };
}
/// Lifts the finger of `press` where the node is.
Step lift(std::string path) {
    return [=](Sitting& sitting) { sitting.book.up(sitting.book.pointOn(path)); };
}
/// Down on the first point, given as fractions of the screen, and on through the others, 0.4 s to each.
/// The finger stays down.
Step rub(std::vector<Vec2> points) {
    return [=](Sitting& sitting) {
        pressAt(points.front())(sitting);
        for (const Vec2 point : points | std::views::drop(1)) slideTo(point, 0.4)(sitting);
    };
}
/// Lifts the finger of `press`, `pressAt`, `slideTo`, `slideBy` or `rub` where it was put.
Step lift() {
    return [](Sitting& sitting) { sitting.book.up(sitting.finger); };
}
/// A finger on each at once, the first on the first.
Step pressEach(std::vector<std::string> paths) {
    return [=](Sitting& sitting) {
        for (int finger = 0; finger < std::ssize(paths); ++finger)
            sitting.book.down(sitting.book.pointOn(paths[finger]), finger);
    };
}
Step liftEach(std::vector<std::string> paths) {
    return [=](Sitting& sitting) {
        for (int finger = 0; finger < std::ssize(paths); ++finger)
            sitting.book.up(sitting.book.pointOn(paths[finger]), finger);
    };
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
/// Steps for one of the two screens, on which the page differs from the other's.
Step onlyOn(Screen screen, std::vector<Step> steps) {
    return [=](Sitting& sitting) {
        if (sitting.screen != screen) return;
        for (const Step& step : steps) step(sitting);
    };
}

/// A page's own moments, after the two that every page has.
struct Beats {
    /// By then, whatever the page does by itself has come to rest or settled into a loop.
    double settled = 8;
    /// Between the opening and the settled pictures, while the page goes on by itself.
    std::vector<Step> underWay;
    std::vector<Step> steps;
};

/// The picture of the page while it opens, still under the fading cover of the book's first page.
constexpr double openingTime = 2.5;

const std::map<std::string, Beats, std::less<>>& beatsOfEveryPage() {
    // Of the sketchbook's drawings: a rub across the pencil, pictured while the finger is still down.
    static const std::vector<Step> rubbing{rub({{0.3f, 0.35f}, {0.7f, 0.45f}, {0.3f, 0.55f}, {0.7f, 0.65f}}),
                                           look("rubbing"), lift(), after(1, "rubbed")};
    static const std::vector<std::string> medallions{"credits_p2/subscribe", "credits_p2/web",
                                                     "credits_p2/tw",        "credits_p2/fb",
                                                     "credits_p2/pi",        "credits_p2/tb"};
    static const std::map<std::string, Beats, std::less<>> beats{
        // The cover
        // The hint's second round: the finger comes down, swipes and lifts off.
        {"cover_p1",
         {.steps = {at(11.75, "finger-down"), at(12.25, "finger-swiping"), at(12.75, "finger-lifting"),
                    tap("img_color"), after(1, "dawning"), after(4, "dawn")}}},
        {"cover_p2",
         {.steps = {tap("vandrel/Skeleton"), after(0.6, "dancing"), after(2.6, "bowing"),
                    after(1.8, "after")}}},

        // Chapter 1
        {"chapter1_p1", {.steps = {tapAt({0.5f, 0.5f}), after(0.8, "turning"), after(3, "turned")}}},
        {"chapter1_p2",
         {.steps = {press("cajonFrontal"), slideBy({0, -0.1f}, 0.3), look("pulling"),
                    slideBy({0, -0.14f}, 0.3), lift(), look("open"), press("sobre"),
                    slideBy({-0.12f, 0.03f}, 0.4), look("pushing"), lift(), drag("cajonFrontal", {0, 0.3f}),
                    look("shut")}}},
        {"chapter1_p4",
         {.steps = {next(), after(2, "panning"), after(3, "second-stop"), tilt(0, 1), after(1, "tilted"),
                    tilt(0, 0), pressAt({0.5f, 0.5f}), slideBy({0, -0.25f}, 1), look("dragged"), lift(),
                    onlyOn(Screen::phone, {next(), after(2, "panning-on"), after(3, "third-stop")})}}},
        {"chapter1_p5",
         {.steps = {tapAt({0.5f, 0.5f}), after(5.5, "colbry-coming"), after(3, "colbry-waiting"), next(),
                    after(2.5, "panning-up"), after(3.5, "on-the-roof")}}},
        {"chapter1_p6",
         {.steps = {tap("campanilla"), after(0.3, "swinging"), after(0.3, "swinging-back"),
                    after(3, "rung")}}},
        {"chapter1_p7",
         {.steps = {tap("fuego"), after(0.4, "flaring"), tilt(1, 1), after(0.6, "tilting"),
                    after(1.5, "tilted"), tilt(0, 0)}}},
        {"chapter1_p8",
         {.steps = {press("footRect"), after(0.1, "zooming"), after(0.5, "boot"), lift("footRect"),
                    after(0.15, "letting-go"), wait(0.3), next(), after(1.5, "to-the-hat"),
                    after(3, "at-the-hat"), press("hatRect"), after(0.4, "feather"), lift("hatRect")}}},
        {"chapter1_p9", {.steps = {tapAt({0.5f, 0.5f}), after(1.2, "stepping"), after(2.5, "in-the-light")}}},
        {"chapter1_p10",
         {.steps = {onlyOn(Screen::tablet, {pressAt({0.5f, 0.5f}), after(0.1, "zooming"),
                                            after(1.5, "thinking"), lift(), after(0.1, "letting-go")})}}},
        {"chapter1_p11",
         {.steps = {press("image"), slideBy({-0.3f, 0}, 0.5), look("pushing"), slideBy({-1.2f, 0}, 1), lift(),
                    after(1, "aside")}}},
        {"chapter1_p12",
         {.steps =
              {tap("fuego"), after(0.3, "flaring"), pressAt({0.95f, 0.55f}),
               onlyOn(Screen::tablet, {slideBy({-0.57f, 0}, 1), look("warming"), slideBy({-0.4f, 0}, 0.7)}),
               onlyOn(Screen::phone, {slideBy({-1.37f, 0}, 1), look("warming"), slideBy({-0.95f, 0}, 0.7)}),
               lift(), after(0.5, "read")}}},
        {"chapter1_p15",
         {.steps = {tapAt({0.5f, 0.5f}), after(0.4, "knocking"), after(3.3, "answered"),
                    after(1.2, "door-opening"), after(2.3, "open")}}},
        {"chapter1_p18", {.steps = {tapAt({0.5f, 0.5f}), after(0.8, "turning"), after(2.5, "caught")}}},
        {"chapter1_p19",
         {.steps = {pressAt({0.3f, 0.3f}), slideBy({0.2f, 0}, 0.5), look("drawing-aside"),
                    slideBy({0.8f, 0}, 0.8), lift(), after(3, "speaking")}}},
        {"chapter1_p20",
         {.steps = {pressAt({0.5f, 0.5f}), slideBy({0, 0.05f}, 0.3), look("pulling"), slideBy({0, 0.3f}, 0.3),
                    look("up"), lift(), after(0.4, "sinking")}}},
        {"chapter1_p21",
         {.steps = {press("image"), slideBy({-0.3f, 0}, 0.5), look("sliding"), slideBy({-1.2f, 0}, 1), lift(),
                    after(1, "aside")}}},
        {"chapter1_p26",
         {.steps = {tapAt({0.5f, 0.5f}), after(0.9, "shutting"), after(3.1, "shut"), after(1.2, "fading")}}},

        // Chapter 2
        {"chapter2_p1", {.steps = {tapAt({0.5f, 0.5f}), after(0.45, "spinning"), after(3.5, "turned")}}},
        {"chapter2_p2", {.steps = {tapAt({0.5f, 0.5f}), after(0.25, "striking"), after(3, "struck")}}},
        {"chapter2_p3",
         {.steps = {press("particleRect"), slideBy({0.15f, 0.03f}, 0.4), slideBy({-0.3f, 0.04f}, 0.6),
                    look("rubbing"), slideBy({0.3f, 0.04f}, 0.6), lift(), after(1, "rubbed")}}},
        {"chapter2_p5",
         {.steps = {press("coin1"), slideBy({0.25f, 0.01f}, 0.5), after(0.3, "pushed"), lift(),
                    after(0.4, "knocked"), after(3, "rest"),
                    // A flick: the coin slides on from the finger.
                    press("coin2"), slideBy({0.12f, 0}, 0.1), lift(), after(0.15, "flicked"),
                    after(3, "slid")}}},
        {"chapter2_p7",
         {.settled = 13,
          // A phone's cab sets off by itself as the page opens, and has stopped by the settled picture.
          .steps = {onlyOn(Screen::tablet, {tapAt({0.5f, 0.7f}), after(7, "driving"), after(5.5, "stopped")}),
                    pressAt({0.5f, 0.7f}), after(0.1, "zooming"), after(0.9, "closer"), lift(), wait(1),
                    tap("caballoRelinche"), after(0.5, "neighing")}}},
        {"chapter2_p8",
         {.settled = 5.5,  // Renholt half-way across his window
          // The horse bears three pats and answers the fourth.
          .steps = {next(), after(1.5, "drawing-back"), after(4.5, "street"), tap("carruajesTap"),
                    tap("carruajesTap"), tap("carruajesTap"), tap("carruajesTap"), tap("caballoRelinche"),
                    after(0.6, "patted"), wait(3), next(), after(2, "boarding"), after(4.5, "riding-off"),
                    after(7.6, "second-carriage"), next(), after(3, "changing-words"), wait(3),
                    // A phone turns the page from the third words on.
                    onlyOn(Screen::tablet,
                           {next(), after(3, "boarding-again"), after(9, "last-words"), tapAt({0.5f, 0.7f}),
                            after(2.2, "trotting"), after(3, "gone")})}}},
        {"chapter2_p11",
         // The priest answers the fifth question that he hears in another way.
         {.steps = {tap("cura/area"), tap("renholt/area"), tap("maelis/area"), after(0.7, "answering"),
                    wait(3), tap("cura/area"), wait(3), tap("cura/area"), wait(3), tap("cura/area"), wait(3),
                    tap("cura/area"), after(0.8, "losing-patience")}}},
        {"chapter2_p15",
         {.steps = {tapAt({0.05f, 0.5f}), after(1, "turning"), after(2.2, "lesson1"), tapAt({0.05f, 0.5f}),
                    after(3.2, "lesson2"), tapAt({0.05f, 0.5f}), after(3.2, "lesson3"), tapAt({0.05f, 0.5f}),
                    after(3.2, "lesson4"), tapAt({0.05f, 0.5f}), after(3.2, "lesson5"), tapAt({0.05f, 0.5f}),
                    after(3.2, "lesson6")}}},

        // Chapter 2, from page 16
        {"chapter2_p16", {.steps = {tapAt({0.5f, 0.5f}), after(1.5, "door-opening"), after(3, "open")}}},
        {"chapter2_p17",
         {.settled = 16,
          .steps = {tap("senyora/Skeleton"), press("afilador/Skeleton"), after(0.6, "greeted"),
                    lift("afilador/Skeleton"), next(), after(1.5, "onwards"), after(4, "middle"),
                    tapOn("soldado1/Skeleton", {0.8f, 0.5f}), tap("soldado2/Skeleton"),
                    tap("pobre1/Skeleton"), after(0.5, "greeted"), next(), after(4, "end"),
                    tap("pobre2/Skeleton"), tap("pobre3/Skeleton"), after(0.6, "greeted")}}},
        {"chapter2_p19",
         {.steps = {press("fight"), after(1.5, "held"), lift("fight"), after(0.6, "let-go")}}},
        {"chapter2_p20",
         {.steps = {tapAt({0.5f, 0.5f}), after(0.75, "struck"), after(1.25, "stars"),
                    after(4, "come-round")}}},
        {"chapter2_p21", {.steps = {tapAt({0.5f, 0.5f}), after(3, "waking"), after(5.5, "awake")}}},
        {"chapter2_p23",
         {.steps = {tapAt({0.5f, 0.5f}), after(0.8, "shutters-opening"), after(6.5, "flying"),
                    after(2.7, "burst")}}},
        {"chapter2_p24",
         {.steps = {press("textPH"), after(1, "held"), lift("textPH"), tap("persona1/Skeleton"),
                    tap("persona2/Skeleton"), after(0.6, "coughing")}}},
        {"chapter2_p26",
         {.steps = {tapAt({0.5f, 0.5f}), after(0.8, "rippling"), after(5.2, "past"),
                    after(5.15, "flash-fading"), after(1.25, "blow"), after(2.1, "falling"),
                    after(3, "returning"), after(4.5, "present")}}},
        {"chapter2_p27",
         {.steps = {tapAt({0.5f, 0.5f}), after(1.4, "unlocking"), after(2.1, "coming"), after(3, "in"),
                    tap("maelis"), after(0.5, "startled")}}},
        {"chapter2_p29",
         {.settled = 18,
          // Maelis walks in to her mark and waves, and goes on out of sight by the settled picture.
          .underWay = {at(11, "maelis-coming"), at(13.4, "maelis-stopping")},
          .steps = {tapAt({0.5f, 0.5f}), after(1.5, "surprised"), after(6.5, "closer")}}},

        // Chapter 3
        {"chapter3_p1", {.steps = {next(), after(0.5, "spinning"), after(3, "spun")}}},
        {"chapter3_p2",
         {.steps = {press("letsgo"), after(0.4, "held"), lift("letsgo"), after(0.3, "let-go"),
                    after(1.5, "still")}}},
        {"chapter3_p4", {.steps = {tapAt({0.5f, 0.5f}), after(1.5, "drawing-back"), after(3, "drawn-back")}}},
        {"chapter3_p5",
         {.steps = {press("vandrel"), after(1.2, "sinking"), after(1.8, "sunk"), lift(),
                    after(0.12, "rising"), after(1, "risen")}}},
        {"chapter3_p6",
         {.steps = {tapAt({0.5f, 0.5f}), after(0.6, "unlocking"), after(0.7, "letter-showing"),
                    after(1.8, "letter-opening"), after(2.5, "open"), tapAt({0.5f, 0.5f}),
                    after(0.5, "taking"), after(2, "taken")}}},
        {"chapter3_p10",
         // The king lowers his hand slowly, from 5.5 s to 8.5 s.
         {.steps = {tapAt({0.5f, 0.5f}), after(1.5, "drawing-back"), after(2.5, "leaving"),
                    after(3, "lowering-hand"), after(5, "gone")}}},
        {"chapter3_p11",
         {.steps = {next(), after(1.5, "zooming-in"), after(1.7, "darkening"), after(1.55, "fading")}}},
        {"chapter3_p12", {.steps = {tapAt({0.5f, 0.5f}), after(3, "closing-in"), after(6.4, "last-look")}}},

        // The sketchbook, the biography, the credits and the extras
        {"sketchbook_p2", {.steps = rubbing}},
        {"sketchbook_p3", {.steps = rubbing}},
        {"sketchbook_p4", {.steps = rubbing}},
        {"sketchbook_p5", {.steps = rubbing}},
        {"sketchbook_p6", {.steps = rubbing}},
        {"sketchbook_p7",
         {.steps = {tap("silla_png"), after(1, "pencil"), wait(1.1), tap("silla_png"), after(2.1, "bones"),
                    tap("silla_png"), after(1, "colour"), wait(1.1), tap("silla_png"), after(1, "clearing"),
                    wait(1.1), rub({{0.22f, 0.11f}, {0.35f, 0.17f}, {0.25f, 0.2f}}), look("scratching"),
                    lift()}}},
        {"sketchbook_p8", {.steps = rubbing}},
        {"sketchbook_p9",
         {.steps = {tapAt({0.5f, 0.5f}), after(1, "pencil"), wait(1.1), tapAt({0.5f, 0.5f}),
                    after(2.1, "bones"), tapAt({0.5f, 0.5f}), after(1, "colour"), wait(1.1),
                    tapAt({0.5f, 0.5f}), after(1, "clearing")}}},
        {"biografia_p1",
         {.steps = {press("image"), slideTo({0.3f, 0.3f}, 0.5), look("dragging"), slideTo({0.2f, 0.2f}, 0.1),
                    lift(), after(2, "left")}}},
        {"biografia_p2",
         {.steps = {press("image"), slideTo({0.2f, 0.45f}, 0.5), look("dragging"),
                    slideTo({-0.4f, 0.45f}, 0.4), lift(), after(2, "aside")}}},
        {"credits_p1",
         {.steps = {pressAt({0.5f, 0.3f}), slideTo({0.5f, 0.38f}, 0.15), look("scrolling"), lift(),
                    after(1.5, "scrolled"), pressAt({0.5f, 0.8f}), slideTo({0.5f, 0.1f}, 0.5),
                    look("pulled-down"), lift()}}},
        {"credits_p2",
         {.steps = {pressEach(medallions), after(0.2, "pressed"), liftEach(medallions),
                    after(0.5, "let-go")}}},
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

    if (everyMoment) {
        at(openingTime, "opening")(sitting);
        for (const Step& step : beats.underWay) step(sitting);
    }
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
