/*
 * Runs each kind of scene transition for one second on a small off-screen stage and judges it by
 * its pixels. `begin` fills the current scene with the old page and hands the new one to the
 * director, then the test advances the clock and samples single points or the whole middle row.
 * The journal must also name the style of each transition.
 */
#include "platform/transition/Transitions.h"

#include "support/Allocations.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"

namespace vantry {
namespace {

/// The old page is red on its left and green on its right, the new one blue. Both reach past the screen.
class Transitions : public Test {
protected:
    void begin(Transition* transition) {
        stage.add(solidSprite({{-96, 0}, {144, 128}}, pixels::red));
        stage.add(solidSprite({{48, 0}, {144, 128}}, pixels::green));
        Scene* next = Scene::create();
        next->addChild(solidSprite({{-96, 0}, {288, 128}}, pixels::blue));
        Director::instance().replaceScene(next, transition);
    }

    /// What each pixel across the middle of the screen mostly is: R, G, B, or P for paper, runs shortened
    /// to one letter.
    std::string acrossTheMiddle() {
        // Colours are judged by proportion, so shading does not change a letter: (0, 0, 90) is
        // still B, while (200, 180, 150) is P because 150 exceeds half of 200. Equal channels that
        // are not paper go to the earlier of R, G and B, so black reads as R.
        const Image frame = stage.capture();
        std::string letters;
        for (const Pixel pixel : frame.row(64)) {
            const auto [least, most] = std::minmax({pixel.r, pixel.g, pixel.b});
            const char letter = least > most / 2 ? 'P' : most == pixel.r ? 'R' : most == pixel.g ? 'G' : 'B';
            if (!letters.ends_with(letter)) letters += letter;
        }
        return letters;
    }

    PixelStage stage{{96, 128}};
};

TEST_F(Transitions, AFadeGoesThroughItsColour) {
    // The first half second blends red into white and the second blends white into blue. At a
    // quarter the mix is even, so red's empty channels stand at 128; at three quarters the same
    // holds for blue.
    begin(fadeTransition(1, Color::white()));
    stage.wait(0.25);
    EXPECT_THAT(stage.pixelAt({10, 10}), IsColor({255, 128, 128, 255}));
    stage.wait(0.25);
    EXPECT_THAT(stage.pixelAt({10, 10}), IsColor(pixels::white));
    stage.wait(0.25);
    EXPECT_THAT(stage.pixelAt({10, 10}), IsColor({128, 128, 255, 255}));
    EXPECT_EQ(stage.journal("transition").at(0)["style"], Value("fade"));
}

TEST_F(Transitions, ACrossFadeMixesTheTwoScenes) {
    // Order 1 keeps this white patch above the page that `begin` adds afterwards. At a quarter of
    // the way it gives 0.75 x 255 = 191 to each channel, and the new blue adds the missing 64 to
    // its own.
    stage.scene().addChild(solidSprite({{0, 108}, {20, 20}}, pixels::white), 1);
    begin(crossFadeTransition(1));
    stage.wait(0.25);
    EXPECT_THAT(stage.pixelAt({10, 10}), IsColor({191, 0, 64, 255}));
    EXPECT_THAT(stage.pixelAt({10, 118}), IsColor({191, 191, 255, 255}));
    EXPECT_EQ(stage.journal("transition").at(0)["style"], Value("cross-fade"));
}

TEST_F(Transitions, EachWayOfTurningPassesThroughItsOwnPicture) {
    struct Case {
        // All the transitions are created before the first one runs, so the table holds a
        // reference to each until its turn comes.
        RefPtr<Transition> transition;
        double seconds;
        std::string style;
        std::string picture;
    };
    // The pictures read from left to right. In "GB" the old page has moved left by at least its 48
    // visible red pixels, with the new page following it. In "RGPB" the paper back of the turning
    // page lies between the old page and the new one.
    const Case cases[] = {{slideInTransition(1, Side::right), 0.4, "slide", "GB"},
                          {slideInTransition(1, Side::left), 0.4, "slide", "BR"},
                          {pageTurnTransition(1, false), 0.3, "page-forward", "RGPB"},
                          {pageTurnTransition(1, true), 0.3, "page-back", "BPRG"}};
    for (const Case& turn : cases) {
        SCOPED_TRACE(turn.picture);
        begin(turn.transition);
        // After a single frame the old page must still stand in place, red and green on either
        // side of x = 48.
        stage.runFrames(1);
        EXPECT_THAT(stage.pixelAt({10, 100}), IsColor(pixels::red));
        EXPECT_THAT(stage.pixelAt({86, 100}), IsColor(pixels::green));

        stage.wait(turn.seconds);
        EXPECT_EQ(acrossTheMiddle(), turn.picture);
        EXPECT_EQ(stage.journal("transition").back()["style"], Value(turn.style));
        // Outlasts what is left of the turn, at most 0.7 seconds, so that the next case does not
        // begin in the middle of this one.
        stage.wait(1);
    }
}

TEST_F(Transitions, ATurningPageCastsAShadowAndLeavesWithoutAJump) {
    begin(pageTurnTransition(1, false));
    stage.wait(0.5);
    const Image middle = stage.capture();
    EXPECT_TRUE(
        std::ranges::any_of(middle.row(64), [](Pixel pixel) { return pixel.r == 0 && pixel.b < 180; }));
    EXPECT_EQ(countAllocations([&] { stage.draw(); }), 0);

    // Half a second is 30 frames, so 29 more stop one short of the end. The transition still draws
    // this picture, and it must already be nearly the plain new page.
    stage.runFrames(29);
    ASSERT_TRUE(Director::instance().isInTransition());
    const Image last = stage.capture();
    EXPECT_TRUE(std::ranges::all_of(last.getPixels(), Matches(IsColorNear(pixels::blue, 8))));
}

}  // namespace
}  // namespace vantry
