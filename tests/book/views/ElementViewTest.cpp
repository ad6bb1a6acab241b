#include "book/views/ElementView.h"

#include <algorithm>
#include <optional>

#include "platform/io/FileUtils.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

// One bone, at rest at x = 0 and at x = 100 when tapped, with a blink of a whole second, so that its
// pace shows to within a frame.
const std::string figureText = R"({
  "size": [10, 10],
  "bones": [{"name": "root"}],
  "animations": {
    "reposo": {"duration": 1, "timelines": [{"bone": "root", "translate": [{"time": 0, "value": [0, 0]}]}]},
    "tap": {"duration": 1, "timelines": [{"bone": "root", "translate": [{"time": 0, "value": [100, 0]}]}]},
    "parpadeo": {"duration": 1}
  }
})";

/// An element that does no more than rest, with the shared operations in the test's hands.
class Figure : public ElementView {
public:
    PLX_SCENE_CLASS(Figure)

    void onEnter() override {
        ElementView::onEnter();
        addSkeleton("spine_test_p1_figure");
        loop("reposo");
    }

    using ElementView::blinkByTimer;
    using ElementView::BlinkRhythm;
    using ElementView::blinkRhythm;
    using ElementView::mixBothWays;
    using ElementView::playOnce;
};

struct Blink {
    double start = 0;
    double end = 0;
};

class ElementViewTest : public Test {
protected:
    ElementViewTest() {
        FileUtils::instance().setAssetsFolder(assets.path());
        assets.write("Spines/test/p1/spine_test_p1_figure.json", figureText);
        assets.write("Spines/test/p1/spine_test_p1_figure.atlas", "");
        stage.add(figure);
    }

    /// Runs on for `seconds`, noting each blink on track 1 that starts and ends meanwhile. A blink starts
    /// and ends within the frame that first shows it or no longer does; both count from that frame's start,
    /// so a length comes out short by under a frame. The figure stays at rest below it all along.
    std::vector<Blink> watchBlinks(double seconds) {
        std::vector<Blink> blinks;
        std::optional<double> start;
        for (int frame = 0; frame < std::lround(60 * seconds); ++frame) {
            stage.runFrames(1);
            const std::vector<std::string> tracks = figure->skeleton->getTrackAnimations();
            EXPECT_EQ(tracks.at(0), "reposo");
            const bool blinking = tracks.size() > 1 && tracks[1] == "parpadeo";
            if (blinking && !start) start = frame / 60.0;
            if (!blinking && start) blinks.push_back({*std::exchange(start, std::nullopt), frame / 60.0});
        }
        return blinks;
    }

    float rootX() const { return figure->skeleton->findBone("root").getX(); }

    TempFolder assets;
    Stage stage;
    Figure* figure = Figure::create();
};

TEST_F(ElementViewTest, EachBlinkRunsAtItsOwnPaceOfNineTenthsToThirteenTenths) {
    figure->blink();
    std::vector<double> lengths;
    for (const Blink& blink : watchBlinks(240)) lengths.push_back(blink.end - blink.start);

    ASSERT_THAT(lengths, SizeIs(Gt(80)));
    EXPECT_THAT(lengths, Each(AllOf(Ge(1 / 1.3 - Stage::frame), Le(1 / 0.9))));
    EXPECT_LT(*std::ranges::min_element(lengths), 1 / 1.27) << "some blinks are quick";
    EXPECT_GT(*std::ranges::max_element(lengths), 1 / 0.93 - Stage::frame) << "and some slow";
}

TEST_F(ElementViewTest, BlinksComeAfterARandomPauseCountedFromTheEndOrFromTheStart) {
    const struct {
        const char* rhythm;
        Figure::BlinkRhythm counted;
        bool fromTheStart;
        double shortest;
    } rhythms[] = {{"after the blink", {}, false, 1}, {"by timer", Figure::blinkByTimer, true, 2}};
    for (const auto& [rhythm, counted, fromTheStart, shortest] : rhythms) {
        figure->blinkRhythm = counted;
        figure->blink();
        const std::vector<Blink> blinks = watchBlinks(300);
        std::vector<double> pauses;
        for (std::size_t i = 1; i < blinks.size(); ++i)
            pauses.push_back(blinks[i].start - (fromTheStart ? blinks[i - 1].start : blinks[i - 1].end));

        ASSERT_THAT(pauses, SizeIs(Gt(80))) << rhythm;
        EXPECT_THAT(pauses, Each(AllOf(Ge(shortest - Stage::frame), Le(shortest + 1.5 + Stage::frame))))
            << rhythm;
        EXPECT_LT(*std::ranges::min_element(pauses), shortest + 0.1) << rhythm;
        EXPECT_GT(*std::ranges::max_element(pauses), shortest + 1.4) << rhythm;

        // The next case starts from a figure at rest.
        figure->canBlink = false;
        stage.wait(5);
        figure->canBlink = true;
    }
}

TEST_F(ElementViewTest, ABlinkThatFindsItCalledOffEndsTheChainUntilThePageBlinksAgain) {
    figure->blink();
    ASSERT_THAT(watchBlinks(8), SizeIs(Gt(1)));

    figure->canBlink = false;
    stage.wait(2);
    EXPECT_THAT(watchBlinks(20), IsEmpty());
    figure->canBlink = true;
    EXPECT_THAT(watchBlinks(20), IsEmpty()) << "nothing was left waiting to blink";

    figure->blink();
    const std::vector<Blink> blinks = watchBlinks(8);
    ASSERT_THAT(blinks, SizeIs(Gt(1)));
    EXPECT_LT(blinks[0].start, Stage::frame) << "the first one at once";
}

TEST_F(ElementViewTest, APairMixedWithoutATimeBlendsOverAThirdOfASecond) {
    figure->mixBothWays("reposo", "tap");
    stage.runFrames(1);

    figure->playOnce("tap");
    stage.wait(0.15);
    EXPECT_NEAR(rootX(), 50, 0.5);
    stage.wait(0.15);
    EXPECT_NEAR(rootX(), 100, 0.01);

    figure->playOnce("reposo");
    stage.wait(0.15);
    EXPECT_NEAR(rootX(), 50, 0.5);
    stage.wait(0.15);
    EXPECT_NEAR(rootX(), 0, 0.01);
}

}  // namespace
}  // namespace vantry
