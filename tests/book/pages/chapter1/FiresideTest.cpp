/*
 * Checks the pages of chapter 1 around the fire: its sound across page turns, its flares and
 * flicker, the light it throws on the figures, and the pages where a touch or a forward press
 * plays a scene before the book turns. Most tests drive a Book and read node state, sound or the
 * brightness of a shot. Those that need the values given to the light shader run a BookStage and
 * search the live node tree with the helpers below, which report a missing light as an empty list
 * or as -1.
 */
#include <algorithm>
#include <set>

#include "book/support/Book.h"
#include "book/support/BookStage.h"
#include "book/views/ElementView.h"
#include "platform/render/Drawable.h"
#include "platform/render/ProgramState.h"

namespace vantry {
namespace {

constexpr const char* chimney = "fx_chapter1_p7_chimenea";

int pageNumber(Book& book) {
    return book.settings()["currentPage"].asInt();
}

/// The first node of that name anywhere below `root`.
Node* below(const Node& root, std::string_view name) {
    // Searches depth first: a child's whole subtree comes before its next sibling. The result
    // belongs to the tree and is null when nothing matches.
    for (const auto& child : root.getChildren()) {
        if (child->getName() == name) return child.get();
        if (Node* found = below(*child, name)) return found;
    }
    return nullptr;
}

/// What the light shader of a node is given: of an element, its figure's.
std::vector<float> lightOn(Node* node, std::string_view uniform) {
    if (auto* element = dynamic_cast<ElementView*>(node)) node = element->skeleton;
    const auto* drawable = dynamic_cast<const Drawable*>(node);
    // A null node also ends here, since the cast of a null pointer yields null.
    if (!drawable || !drawable->getProgramState()) return {};
    const auto values = drawable->getProgramState()->getUniform(uniform);
    return {values.begin(), values.end()};
}

float brightnessOn(Node* node) {
    const std::vector<float> brightness = lightOn(node, "u_brightness");
    // The -1 cannot pass for a flickering light, since it never varies and the figures' test wants
    // more than 20 different levels.
    return brightness.empty() ? -1 : brightness.front();
}

// The chimney's sound

TEST_ON_BOTH_DEVICES(ChimneyLoop, PlaysUnbrokenOverItsThreePagesAndStopsAtEitherEnd) {
    // Playing once now rules out a doubled loop; started once since the book was opened rules out
    // a stop and restart at a page turn.
    const auto expectUnbrokenOn = [](Book& book, int page) {
        EXPECT_EQ(pageNumber(book), page);
        EXPECT_THAT(book.audio().playing(), Contains(chimney).Times(1)) << page;
        EXPECT_THAT(book.allSoundsPlayed(), Contains(chimney).Times(1)) << page;
    };

    auto onward = Book::openAt("chapter1", 7, {device});
    onward.turnForward();
    expectUnbrokenOn(onward, 8);
    // Page 8 spends the first forward press on moving to its second clue, so the turn itself comes
    // after a wait.
    onward.tapForward();
    onward.wait(6.2);
    onward.turnForward();
    expectUnbrokenOn(onward, 9);
    // Page 9 likewise spends the first press on bringing its figure into the light.
    onward.tapForward();
    onward.turnForward();
    EXPECT_EQ(pageNumber(onward), 10);
    EXPECT_FALSE(onward.audio().isPlaying(chimney));

    auto back = Book::openAt("chapter1", 9, {device});
    // Backwards, neither page asks for an extra press.
    for (const int page : {8, 7}) {
        back.turnBack();
        expectUnbrokenOn(back, page);
    }
    back.turnBack();
    EXPECT_EQ(pageNumber(back), 6);
    EXPECT_FALSE(back.audio().isPlaying(chimney));
}

// The fire

struct FireCase {
    int page;
    // How long one flare lasts; a tap within that time has no effect.
    double flareSeconds;
};

class Fire : public testing::TestWithParam<FireCase> {
protected:
    /// The flames soon after the first tap's flare has ended. The seed makes all else the same each time.
    double flamesAfter(std::initializer_list<double> tapTimes) {
        const FireCase fire = GetParam();
        auto book = Book::openAt("chapter1", fire.page, {DeviceClass::phone});
        const Vec2 flames = book.node("fuego").box().origin;
        for (const double time : tapTimes) {
            // Tap times count from 5 s of page time. On page 7, with a flare of 1 s, a tap at 0
            // comes at 5 s and the shot is taken at 6.4 s.
            book.waitUntil(5 + time);
            book.tap(flames);
        }
        book.waitUntil(5 + fire.flareSeconds + 0.4);
        return book.shot().brightness({flames - Vec2{150, 50}, {300, 400}});
    }
};

TEST_P(Fire, FlaresAtATapAndAgainOnlyOnceThatFlareIsOver) {
    const double length = GetParam().flareSeconds;
    const double flared = flamesAfter({0});
    EXPECT_GT(flared, flamesAfter({}));
    // The tap 0.1 s before the flare's end is ignored, so the brightness is exactly that of a
    // single tap; equality can be asked because the runs are seeded alike.
    EXPECT_EQ(flamesAfter({0, length - 0.1}), flared);
    // The tap 0.1 s after the end starts a new flare, which is 0.3 s old when the shot is taken.
    EXPECT_GT(flamesAfter({0, length + 0.1}), flared);
}

INSTANTIATE_TEST_SUITE_P(Pages, Fire, Values(FireCase{7, 1}, FireCase{12, 0.5}),
                         [](const auto& info) { return std::to_string(info.param.page); });

TEST(Firelight, FlickersOnTheWalls) {
    for (const int page : {7, 9, 12, 18}) {
        auto book = Book::openAt("chapter1", page, {DeviceClass::phone});
        book.waitUntilUncovered();
        std::vector<double> levels;
        for (int moment = 0; moment < 5; ++moment) {
            // A strip of wall at the screen's left edge, sampled five times over 1.2 s.
            levels.push_back(book.shot().brightness({{0, 450}, {30, 100}}));
            book.wait(0.3);
        }
        const auto [dimmest, brightest] = std::ranges::minmax(levels);
        EXPECT_GT(brightest - dimmest, 0.5) << page;
        // Even the dimmest moment must leave the wall visible, so a black screen cannot pass.
        EXPECT_GT(dimmest, 15) << page;
    }
}

// What reaches the figures. The wall ("background") has the whole of the fire's brightness.

struct LitFigureCase {
    int page;
    const char* figure;
    /// Of the wall's brightness.
    float share;
};

class LitFigure : public testing::TestWithParam<LitFigureCase> {};

TEST_P(LitFigure, FlickersWithTheWallAtItsShare) {
    const auto [page, figure, share] = GetParam();
    BookStage stage;
    const Node& opened = stage.openAt("chapter1", page);
    Node* wall = below(opened, "background");
    Node* lit = below(opened, figure);
    ASSERT_NE(lit, nullptr);

    std::set<float> levels;
    for (int frame = 0; frame < 30; ++frame) {
        stage.runFrames(1);
        // Wall and figure are read in the same frame, since the fire's brightness changes from one
        // frame to the next.
        levels.insert(brightnessOn(wall));
        EXPECT_FLOAT_EQ(brightnessOn(lit), brightnessOn(wall) * share) << frame;
    }
    // At least 21 different levels in 30 frames, which a steady light could not give.
    EXPECT_GT(levels.size(), 20U);
}

INSTANTIATE_TEST_SUITE_P(Chapter1, LitFigure,
                         Values(LitFigureCase{7, "fireplace", 0.5f}, LitFigureCase{7, "table", 0.5f},
                                LitFigureCase{8, "colbry", 1}, LitFigureCase{9, "vandrel", 0.5f},
                                LitFigureCase{18, "vandrel", 0.5f}),
                         [](const auto& info) {
                             // Test names must be unique within the suite, so figure and page are
                             // joined: "vandrel9" and "vandrel18".
                             return info.param.figure + std::to_string(info.param.page);
                         });

// Page 7

TEST_ON_BOTH_DEVICES(Fireplace, HasOneFigureAndAWaveringShadowAfterMovingIntoItsLayer) {
    auto book = Book::openAt("chapter1", 7, {device});
    EXPECT_THAT(book.all("fireplace/Skeleton"), SizeIs(1));
    EXPECT_EQ(book.node("fireplace").children().at(book.perDevice(2, 0)).className(), "Skeleton");

    // One chain of steps of 0.1 to 0.2 s changes its course at most twenty times in two seconds.
    int changesOfCourse = 0;
    float height = book.node("shadow1").scaleY();
    float growth = 0;
    for (int frame = 0; frame < 120; ++frame) {
        book.waitFrames(1);
        const NodeState shadow = book.node("shadow1");
        EXPECT_THAT(shadow.scaleY(), AllOf(Ge(1), Le(1.05f)));
        EXPECT_GE(shadow.opacity(), 220);
        // Takes the change since the last frame and stores the new height in one go.
        const float step = shadow.scaleY() - std::exchange(height, shadow.scaleY());
        // A frame without change is skipped and leaves `growth` as it was. Heights 1.02, 1.03,
        // 1.03, 1.01 give steps of +0.01, 0 and -0.02, which is one change of course. The first
        // step meets a growth of 0 and counts as none.
        if (step != 0 && step * std::exchange(growth, step) < 0) ++changesOfCourse;
    }
    EXPECT_THAT(changesOfCourse, AllOf(Ge(3), Le(20)));
}

TEST_ON_BOTH_DEVICES(Fireplace, TiltsWithinItsLimitsAndShowsNoEdge) {
    auto book = Book::openAt("chapter1", 7, {device});
    // The limits at full tilt either way: x runs from -50 to 50 on a tablet and from -130 to -80
    // on a phone, y from -50 to 50 on both.
    const std::pair<float, Vec2> corners[] = {{1, {book.perDevice(50.f, -80.f), 50}},
                                              {-1, {book.perDevice(-50.f, -130.f), -50}}};
    for (const auto& [tilt, limit] : corners) {
        book.tilt(tilt, tilt);
        book.wait(2);
        EXPECT_EQ(book.node("ParallaxNode").position(), limit);
        // The box is upright, so holding two opposite corners of the screen means that it covers
        // all of it.
        EXPECT_TRUE(book.node("background").box().contains(book.at(0, 0)));
        EXPECT_TRUE(book.node("background").box().contains(book.at(1, 1)));
    }
}

// Page 9

TEST_ON_BOTH_DEVICES(OutOfTheShadows, ATouchBringsHimIntoTheLightOnceWithHisCigar) {
    auto book = Book::openAt("chapter1", 9, {device});
    EXPECT_EQ(book.node("vandrel").animation(), "reposo_sombra");
    EXPECT_EQ(book.node("vandrel").children().front().className(), "Skeleton");
    EXPECT_EQ(book.node("dialog").opacity(), 0);
    const float cigarX = book.node("cigar").x();

    book.tap(book.at(0.1f, 0.5f));
    EXPECT_EQ(book.node("vandrel").animation(), "transicion");
    // The music moves to 9.2 at the touch itself and reaches 10 by the time he stands in the
    // light.
    EXPECT_FLOAT_EQ(book.audio().musicParameter("pags_ch1"), 9.2f);

    book.wait(3.1);
    // A second touch must leave him resting in the light and not start the step again.
    book.tap(book.center());
    EXPECT_EQ(book.node("vandrel").animation(), "reposo_luz");
    EXPECT_EQ(book.node("dialog").opacity(), 255);
    EXPECT_EQ(book.audio().musicParameter("pags_ch1"), 10);
    EXPECT_LT(book.node("cigar").x(), cigarX - 200);
    EXPECT_NEAR(book.node("cigar").y() - book.node("humo").y(), 54, 0.01);
}

struct StepCase {
    bool phone;
    /// How many times brighter he is lit at the end of his step.
    float gain;
};

class IntoTheLight : public testing::TestWithParam<StepCase> {};

TEST_P(IntoTheLight, HisLightGrowsAndSlidesDownAsHeSteps) {
    const auto [phone, gain] = GetParam();
    BookStage stage({.phone = phone});
    const Node& page = stage.openAt("chapter1", 9);
    Node* wall = below(page, "background");
    Node* vandrel = below(page, "vandrel");
    const float middle = visibleSize().width / 2;
    // The light starts at height 0; x and depth stay as they are while he steps.
    EXPECT_THAT(lightOn(vandrel, "u_lightPos"), ElementsAre(middle, 0, 400));

    stage.tap(visibleSize().center());
    stage.wait(4);
    // The step ends in the first frame that reaches its end, and may go on by up to that frame's share.
    const std::vector<float> light = lightOn(vandrel, "u_lightPos");
    ASSERT_THAT(light, ElementsAre(middle, _, 400));
    // How far through his step the light is: 1 at its end.
    const float reached = light[1] / -900;
    EXPECT_THAT(reached, AllOf(Ge(1), Le(1.01f)));
    for (int frame = 0; frame < 5; ++frame) {
        stage.runFrames(1);
        // Dividing by half the wall's brightness, his share before the step, takes the flicker
        // out. What remains is the gain: 1 + (12 - 1) * 1 = 12 on a tablet at the step's end, and
        // 12.11 if the light ran on to 1.01.
        EXPECT_NEAR(brightnessOn(vandrel) / (brightnessOn(wall) / 2), 1 + (gain - 1) * reached, 0.001)
            << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, IntoTheLight, Values(StepCase{false, 12}, StepCase{true, 16}),
                         [](const auto& info) { return info.param.phone ? "phone" : "tablet"; });

TEST(OutOfTheShadows, TheFirstArrowPressBringsHimOutButASwipeTurnsAtOnce) {
    auto book = Book::openAt("chapter1", 9);
    book.turnForward();
    EXPECT_EQ(pageNumber(book), 9);
    EXPECT_EQ(book.node("vandrel").animation(), "transicion");

    // A swipe on a fresh page skips the scene that the arrow press plays first.
    auto swiped = Book::openAt("chapter1", 9);
    swiped.swipeForward();
    EXPECT_EQ(pageNumber(swiped), 10);
}

TEST(OutOfTheShadows, LeavesTheMusicAloneOnceItIsLeft) {
    auto book = Book::openAt("chapter1", 9);
    book.tap(book.center());
    // He is left 2.6 s after the touch. The value 10, which the touch test finds by 3.1 s, must
    // not be set once the reader is on page 8.
    book.wait(2.6);
    book.turnBack();
    EXPECT_NE(book.audio().musicParameter("pags_ch1"), 10);
}

// Page 12

TEST_ON_BOTH_DEVICES(Letter, ShowsItsSecretOverTheSecondHalfOfItsWay) {
    auto book = Book::openAt("chapter1", 12, {device});
    const auto drawLeftBy = [&](float distance) {
        // The letter follows at 0.6 of the finger's way, so the finger goes 175 / 0.6 = 292 to
        // draw it by 175.
        book.drag(book.at(0.95f, 0.55f), book.at(0.95f, 0.55f) - Vec2{distance / 0.6f, 0});
        book.waitFrames(1);
    };
    // After 175, 350, 525, 700 and 875 in all, the secret starts to show at 350 and is full at
    // 700: at 525 it is (525 - 350) / 350 = 0.5 of 255, about 127.
    for (const int opacity : {0, 0, 127, 255, 255}) {
        drawLeftBy(175);
        for (const char* name : {"monograma", "dialog", "shadowHands"})
            EXPECT_NEAR(book.node(name).opacity(), opacity, 1) << name;
    }
    EXPECT_NEAR(book.node("monograma").box().center().x, book.center().x, 60);

    EXPECT_TRUE(book.audio().isPlaying(chimney));
    book.turnForward();
    EXPECT_EQ(pageNumber(book), 13);
    EXPECT_FALSE(book.audio().isPlaying(chimney));
    // The first turn comes back to page 12 and the second leaves it, so turning back needs no
    // extra press.
    book.turnBack();
    book.turnBack();
    EXPECT_EQ(pageNumber(book), 11);
}

// Page 18

TEST_ON_BOTH_DEVICES(Eavesdropper, TurnsRoundAtTheFirstTouchOnly) {
    auto book = Book::openAt("chapter1", 18, {device});
    EXPECT_EQ(book.node("vandrel").animation(), "escuchando");
    // The tap lies near the right edge: the figure need not be hit to turn round.
    book.tap(book.at(0.95f, 0.7f));
    EXPECT_EQ(book.node("vandrel").animation(), "transicion");
    book.wait(3);
    book.tap("vandrel");
    EXPECT_EQ(book.node("vandrel").animation(), "reposo");

    book.turnBack();
    EXPECT_EQ(pageNumber(book), 17);
    book.turnForward();
    // On this page a forward turn works at once, though he has not been touched since the page was
    // entered again.
    book.turnForward();
    EXPECT_EQ(pageNumber(book), 19);
}

// Page 8

std::vector<int> opacities(Book& book, std::initializer_list<const char*> names) {
    // The page is read once, so the opacities of one call belong together.
    const NodeState page = book.page();
    std::vector<int> result;
    for (const char* name : names) result.push_back(page.node(name).opacity());
    return result;
}

// The nodes that fade in and out with the zoom on the foot.
std::vector<int> footOverlays(Book& book) {
    return opacities(book, {"zoom1", "footArrows", "degradado", "dialog"});
}

TEST_ON_BOTH_DEVICES(TwoClues, AFingerOnTheFootZoomsInUntilItLiftsOrIsCancelled) {
    auto book = Book::openAt("chapter1", 8, {device});
    const float rest = book.perDevice(0.625f, 0.3f);
    const Vec2 foot = book.pointOn("footRect");
    // The hat does not answer yet; it does so once the page has moved on to the second clue.
    book.hold("hatRect", 0.5);
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    book.down(foot);
    book.waitFrames(1);
    EXPECT_THAT(footOverlays(book), Each(book.perDevice(108, 137)));
    book.wait(0.3);
    EXPECT_EQ(book.node("background").scale(), book.perDevice(2.0f, 0.7f));
    EXPECT_THAT(footOverlays(book), Each(255));
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter1_p8_zoom"));

    book.up(foot);
    book.waitFrames(5);
    // In steps of 1/18 a frame, 14/18 is the volume four steps down from full, one fewer than the
    // frames waited.
    EXPECT_NEAR(book.audio().channel("fx_chapter1_p8_zoom").volume, 14 / 18.0, 0.01);
    book.wait(0.3);
    EXPECT_EQ(book.node("background").scale(), rest);
    EXPECT_THAT(footOverlays(book), Each(0));
    EXPECT_EQ(book.audio().channel("fx_chapter1_p8_zoom").volume, 0);

    // While finger 1 holds the zoom, a forward press must not start the move to the hat: the
    // page's words are still fully shown a second later.
    book.down(foot, 1);
    book.tapForward();
    book.wait(1);
    EXPECT_EQ(book.node("textPH").opacity(), 255);
    book.cancel(foot, 1);
    book.wait(0.3);
    EXPECT_EQ(book.node("background").scale(), rest);
}

TEST_ON_BOTH_DEVICES(TwoClues, LeadsToTheHatAndTurnsOnlyOnceItsDialogHasSettled) {
    auto book = Book::openAt("chapter1", 8, {device});
    // The first swipe moves the picture to the hat and leaves the page where it is.
    book.swipeForward();
    book.wait(4.2);
    EXPECT_THAT(opacities(book, {"textPH", "dialog2"}), ElementsAre(0, 255));
    EXPECT_EQ(book.node("pixieDust").position(), book.node("hatPH").position());
    // At the hat, the foot no longer answers.
    book.hold("footRect", 0.1);
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    book.down(book.pointOn("hatRect"));
    book.wait(0.4);
    EXPECT_THAT(opacities(book, {"zoom2", "hatArrows", "dialog2", "zoom1"}), ElementsAre(255, 255, 0, 0));
    if (!book.isTablet()) {
        EXPECT_EQ(book.node("dialog1").opacity(), 255);
    }
    book.up(book.center());
    book.wait(0.4);
    EXPECT_THAT(opacities(book, {"zoom2", "dialog2"}), ElementsAre(0, 255));
    EXPECT_FLOAT_EQ(book.node("background").scale(), book.perDevice(0.7f, 0.31f));

    // The dialog has just faded back in, and a turn is refused until it has stood for a while; a
    // second later the same turn works.
    book.turnForward();
    EXPECT_EQ(pageNumber(book), 8);
    book.wait(1);
    book.turnForward();
    EXPECT_EQ(pageNumber(book), 9);
}

TEST_ON_BOTH_DEVICES(TwoClues, StepsBackToWhereTheFootWasEvenHalfwayToTheHat) {
    auto book = Book::openAt("chapter1", 8, {device});
    const Vec2 position = book.node("background").position();
    const Vec2 corner = book.node("background").box().origin;
    const float firstScale = book.node("background").scale();

    book.tapForward();
    book.wait(2.5);
    // Called back 2.5 s into the move, before the picture has been given the time to settle at the
    // hat.
    book.tapBack();
    // The second dialog goes in two seconds, and the page's words come back over the next two.
    book.wait(3);
    // Of these 3 s the dialog takes two, which leaves one of the words' two seconds: half of 255.
    EXPECT_NEAR(book.node("textPH").opacity(), 127, 5);
    book.wait(2);
    const NodeState picture = book.node("background");
    EXPECT_EQ(picture.position(), position);
    // The box grows and shrinks about the position, so the corner's distance from it follows the
    // scale: at twice the first scale it would lie twice as far away.
    const Vec2 expectedCorner = position + (corner - position) * (picture.scale() / firstScale);
    EXPECT_NEAR(picture.box().origin.x, expectedCorner.x, 0.1);
    EXPECT_NEAR(picture.box().origin.y, expectedCorner.y, 0.1);
    EXPECT_THAT(opacities(book, {"textPH", "dialog2"}), ElementsAre(255, 0));

    // Back at the foot, a forward turn leads to the hat again and does not leave the page.
    book.turnForward();
    EXPECT_EQ(pageNumber(book), 8);
}

TEST(TwoClues, ReachTheTopOfATallPhoneAtRestAndOnTheWayToTheHat) {
    auto book = Book::openAt("chapter1", 8, {.arguments = {"--screen", "1080x2400@400"}});
    const Size screen = book.screen();
    const Rect topEdge{{0, screen.height - 8}, {screen.width, 8}};
    book.waitUntilUncovered();
    EXPECT_GT(book.shot().brightness(topEdge), 10) << "at rest";

    book.down(book.pointOn("footRect"));
    book.wait(0.4);
    const Rect shade = book.node("degradado").box();
    // The shade must reach the top edge of the tall screen and still lie behind the dialog.
    EXPECT_NEAR(shade.maxY(), screen.height, 0.5);
    EXPECT_TRUE(shade.contains(book.node("dialog").position()));
    book.up(book.center());
    book.wait(0.4);

    book.tapForward();
    // Two frames in, the picture has barely set off, and it must already cover the top edge.
    book.waitFrames(2);
    EXPECT_GT(book.shot().brightness(topEdge), 10) << "on the way";
    book.wait(4);
    EXPECT_GT(book.shot().brightness(topEdge), 10) << "at the hat";
}

TEST(TwoClues, ZoomsOnTheHatAfterASecondChangeOfMind) {
    auto book = Book::openAt("chapter1", 8);
    book.tapForward();
    book.wait(3.5);
    const Vec2 atTheHat = book.node("background").position();
    book.tapBack();
    // Turned round again before the way back is finished, the move must still end at exactly the
    // place that the undisturbed one reached.
    book.wait(2.2);
    book.tapForward();
    book.wait(1.5);
    EXPECT_EQ(book.node("background").position(), atTheHat);
}

}  // namespace
}  // namespace vantry
