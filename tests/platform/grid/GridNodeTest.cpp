/*
 * Compares whole captured frames to see how a grid bends the picture of its children. The fixture
 * builds a coloured picture under a transformed parent and keeps its flat look, against which the
 * tests hold later frames. Actions are run on the grid, time is passed on the stage, and
 * stopGrid() must bring the flat look back.
 */
#include "platform/grid/GridNode.h"

#include "platform/action/Actions.h"
#include "platform/grid/GridActions.h"
#include "platform/render/RenderTexture.h"
#include "support/Allocations.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"

namespace vantry {
namespace {

using Pixels = std::vector<Pixel>;

class Grid : public Test {
protected:
    Grid() {
        // Fills the screen from under a parent that is scaled and moved.
        parent->setScale(2);
        // Cancels the sprite's own offset under the doubled scale: 2 * 10 - 20 = 0 and 2 * 5 - 10
        // = 0.
        parent->setPosition({-20, -10});
        parent->addChild(grid);
        grid->addChild(spriteOf(imageOf({"RGBW", "GBWR", "BWRG", "WRGB"}, 8), {10, 5}));
        flat = look();
    }

    Pixels look() {
        const Image frame = stage.capture();
        return {frame.getPixels().begin(), frame.getPixels().end()};
    }

    PixelStage stage;
    Node* parent = stage.add(Node::create());
    GridNode* grid = GridNode::create();
    Pixels flat;
};

TEST_F(Grid, EachActionBendsThePictureWithoutGapsUntilTheGridIsStopped) {
    const RefPtr<Action> actions[] = {waves(1, {5, 5}, 3, 15), shaky(1, {15, 10}, 3),
                                      ripple(1, {5, 5}, {32, 32}, 60, 3, 30)};
    for (Action* action : actions) {
        grid->runAction(action);
        stage.wait(0.4);
        const Pixels early = look();
        EXPECT_TRUE(early != flat);
        // The picture itself has no black, so a black pixel would be the background showing
        // through a gap.
        EXPECT_THAT(early, Not(Contains(pixels::black)));

        stage.wait(1);
        // After 1.4 s the action, which lasts 1 s, is over, but the grid stays bent until it is
        // stopped.
        EXPECT_TRUE(look() != early && look() != flat);

        grid->runAction(stopGrid());
        stage.runFrames(1);
        EXPECT_TRUE(look() == flat);
    }
}

TEST_F(Grid, ARippleFollowsItsAmplitudeAndTakesOneAfterItsEnd) {
    const RefPtr<Ripple> rings = ripple(1, {4, 4}, {32, 32}, 60, 3, 0);
    grid->runAction(sequence(rings.get(), stopGrid()));
    stage.wait(0.2);
    // With an amplitude of 0 the grid counts as bent although no pixel has moved.
    EXPECT_TRUE(grid->isBent() && look() == flat);

    rings->setAmplitude(30);
    stage.wait(0.2);
    EXPECT_TRUE(look() != flat);

    stage.wait(1);
    // The sequence has ended, and only `rings` is sure to keep the action alive. Setting it now
    // must not bend the stopped grid again.
    rings->setAmplitude(60);
    stage.runFrames(1);
    EXPECT_TRUE(look() == flat);
}

TEST_F(Grid, StaysBentInsideASmallerRenderTexture) {
    grid->bend({2, 2}, [](Vec2) { return GridShift{.along = {16, 0}}; });
    const Vec2 probe{42, 28};
    // Unbent, this point is in the red block of the third row. The shift of 16, one block on
    // screen, brings the white block from its left.
    ASSERT_EQ(stage.pixelAt(probe), pixels::white);

    RenderTexture* photo = stage.add(RenderTexture::create({32, 32}));
    photo->render([&](Renderer& renderer) { parent->visit(renderer, {{0.5f, 0}, {0, 0.5f}}); });
    photo->setPosition({16, 16});
    parent->setVisible(false);
    // At half size the shift must halve as well, or the point would fall in another block.
    EXPECT_EQ(stage.pixelAt(probe / 2), pixels::white);
    EXPECT_EQ(stage.pixelAt({2, 29}), pixels::red);
}

TEST_F(Grid, WavingAllocatesNothing) {
    grid->runAction(repeatForever(waves(1, {5, 5}, 3, 15)));
    const auto frame = [&] {
        stage.runFrames(1);
        stage.draw();
    };
    // The first frame may still set up what later ones reuse, so it is left out of the count.
    frame();
    EXPECT_EQ(countAllocations(frame), 0);
}

}  // namespace
}  // namespace vantry
