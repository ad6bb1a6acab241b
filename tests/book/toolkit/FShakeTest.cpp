/*
 * Checks that the shake adds a passing offset to a node and takes it back, whether it runs to its
 * end, repeats or is stopped.
 */
#include "book/toolkit/FShake.h"

#include <set>

#include "platform/action/Actions.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

TEST(Shake, TremblesAroundAMovingNodeOnlyInItsTurnAndLeavesNoTrace) {
    Stage stage;
    Node* node = stage.add(Node::create());
    node->runAction(moveBy(2, {120, 0}));
    node->runAction(sequence(delay(0.5f), FShake::actionWithDuration(0.5f, 0, 5)->clone()));
    // The move covers 120 units in 120 frames, one for each frame, so x equals the frame number.
    stage.runFrames(29);
    EXPECT_THAT(node->getPosition(), IsAt(29, 0));

    std::set<float> heights;
    for (int frame = 30; frame < 60; ++frame) {
        stage.runFrames(1);
        EXPECT_NEAR(node->getPositionX(), frame, 0.01);
        heights.insert(node->getPositionY());
    }
    // Thirty different heights in thirty frames mean a new offset in each.
    EXPECT_THAT(heights, AllOf(SizeIs(30), Each(FloatNear(0, 5)), Contains(Lt(-2)), Contains(Gt(2))));
    stage.wait(2);
    EXPECT_THAT(node->getPosition(), IsAt(120, 0));
}

TEST(Shake, DoesNotDriftWhenItIsRepeatedOrCutShort) {
    Stage stage;
    Node* node = stage.add(Node::create());
    node->runAction(repeatForever(FShake::actionWithDuration(0.1f, 10)));
    // Ten full shakes and half of the eleventh, so the stop falls in the middle of one.
    stage.wait(1.05);
    node->stopAllActions();
    EXPECT_THAT(node->getPosition(), IsAt(0, 0));
}

}  // namespace
}  // namespace vantry
