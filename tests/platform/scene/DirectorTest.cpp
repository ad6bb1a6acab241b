/*
 * Checks how the director changes scenes, and how a view fits the design area to the screen.
 * Telling scenes write their life into a shared story, and afterFrames runs the stage, then hands
 * over the story and empties it, so each expectation covers just what happened since the last one.
 * Cut is a transition that draws nothing but still takes its time. A replacement takes effect on
 * the next frame, not at the call.
 */
#include "platform/scene/Director.h"

#include "platform/action/Actions.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

struct Cut : Transition {
    explicit Cut(float seconds) : Transition("cut", seconds) {}
    void draw(Renderer&, Scene&, Scene&, float) override {}
};

/// Tells what happens to it: + enters, ~ starts leaving, - exits, x is destroyed.
struct Telling : Scene {
    Telling(std::string& story, char letter) : story(story), letter(letter) {}
    ~Telling() override { tell('x'); }

    void onEnter() override { Scene::onEnter(), tell('+'); }
    void onExitTransitionDidStart() override { tell('~'); }
    void onExit() override { Scene::onExit(), tell('-'); }
    void tell(char what) { story += {letter, what, ' '}; }

    std::string& story;
    char letter;
};

struct Scenes : Test {
    // Declared before the stage, so that it outlives it: a scene destroyed along with the stage
    // still writes here.
    std::string story;
    Stage stage;

    void replaceWith(char letter, float seconds) {
        Director::instance().replaceScene(make<Telling>(story, letter),
                                          seconds > 0 ? make<Cut>(seconds) : nullptr);
    }

    std::string afterFrames(int count) {
        stage.runFrames(count);
        return std::exchange(story, {});
    }
};

TEST_F(Scenes, TheLaterOfTwoReplacementsWins) {
    replaceWith('a', 0);
    replaceWith('b', 0);
    EXPECT_EQ(afterFrames(0), "");
    // Scene a was replaced before its first frame, so it is destroyed without having entered.
    EXPECT_EQ(afterFrames(1), "b+ ax ");
}

TEST_F(Scenes, BothRunUntilTheTransitionEnds) {
    replaceWith('a', 0);
    afterFrames(1);
    // The reference keeps the node readable after its scene has been destroyed.
    const RefPtr walker = stage.add(Node::create());
    walker->runAction(moveBy(2, {200, 0}));

    replaceWith('b', 1);
    // One second is 60 frames, so after 59 the old scene is still there and its actions still run.
    EXPECT_EQ(afterFrames(59), "a~ b+ ");
    EXPECT_EQ(afterFrames(1), "a- ax ");
    stage.wait(1);
    // The walker made 100 of its 200 units during the transition and then stopped with its scene.
    EXPECT_THAT(walker->getPosition(), IsAt(100, 0));
}

TEST_F(Scenes, AReplacementFinishesTheRunningTransitionFirst) {
    replaceWith('a', 0);
    afterFrames(1);
    replaceWith('b', 1);
    afterFrames(10);
    replaceWith('c', 1);
    // The first transition is cut short: a goes before b starts to leave, all within one frame.
    EXPECT_EQ(afterFrames(1), "a- ax b~ c+ ");
}

TEST_F(Scenes, ATransitionCancelsFingersAndDeliversNoTouch) {
    const auto subscription = EventDispatcher::instance().listen(
        1, {.began = [this](Touch*, Event*) { return story += "began ", true; },
            .ended = [this](Touch*, Event*) { story += "ended "; },
            .cancelled = [this](Touch*, Event*) { story += "cancelled "; }});
    stage.down({});
    replaceWith('a', 1);
    stage.runFrames(1);
    // The second finger comes down during the transition and stays silent, even when it is lifted
    // afterwards. The tap below shows that touches arrive again.
    stage.down({}, 1);
    stage.wait(1);
    stage.up({});
    stage.up({}, 1);
    EXPECT_EQ(afterFrames(0), "began cancelled a+ ");
    stage.tap({});
    EXPECT_EQ(afterFrames(0), "began ended ");
}

TEST_F(Scenes, AStallCountsAsOneOrdinaryFrame) {
    Node* walker = stage.add(Node::create());
    walker->runAction(moveBy(1, {60, 0}));
    Director::instance().step(30);
    // At 60 units a second, one unit is one frame of 1/60 second, not the 30 seconds passed in.
    EXPECT_THAT(walker->getPosition(), IsAt(1, 0));
}

TEST(View, FitsTheDesignAreaToTheScreen) {
    View view;
    view.setFrameSize({1200, 1920});
    view.setDesignResolution({1536, 2048}, ResolutionPolicy::showAll);
    // The smaller scale wins: 1200 / 1536 = 0.78125 against 1920 / 2048 = 0.9375. The height
    // becomes 2048 * 0.78125 = 1600, which leaves 160 above and below.
    EXPECT_EQ(view.getViewport(), (Rect{{0, 160}, {1200, 1600}}));
    EXPECT_THAT(view.pixelToDesign({600, 960}), IsAt(768, 1024));

    view.setDesignResolution({640, 1136}, ResolutionPolicy::fixedWidth);
    // The width sets the scale, 1200 / 640 = 1.875, and the design height follows as 1920 / 1.875
    // = 1024.
    EXPECT_EQ(view.getDesignSize(), (Size{640, 1024}));
}

}  // namespace
}  // namespace vantry
