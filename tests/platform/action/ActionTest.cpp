/*
 * Runs actions and scheduled calls on a stage whose time the tests move on themselves, then checks
 * the node's state at chosen moments. Most tests stop part of the way through an action, since the
 * end value alone would not show its curve, its direction or its starting point. Where order
 * matters, small calls add letters to a shared story, which then reads as the sequence of events.
 */
#include "platform/action/Actions.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

struct Actions : Test {
    Stage stage;
    // Made from the stage, so it must stay declared after it: members are initialised in that
    // order.
    Node* node = stage.add(Node::create());
    std::string story;

    vantry::Action* tell(char letter) {
        return call([this, letter] { story += letter; });
    }
};

TEST_F(Actions, MovesStackAndEndExactlyOnTheirDestination) {
    node->setPosition({0.1f, 0.7f});
    node->runAction(easeInOut(moveTo(0.7f, {-333.3f, 20})));
    stage.wait(0.7);
    EXPECT_EQ(node->getPosition(), (Vec2{-333.3f, 20}));

    // Both moves run at once and add up: moveTo contributes (0, 50) from the origin and moveBy
    // (100, 0). If moveTo wrote absolute positions, the other move would be lost.
    node->setPosition({});
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(moveTo(2, {0, 50}));
    stage.wait(2);
    EXPECT_THAT(node->getPosition(), IsAt(100, 50));
    EXPECT_FALSE(node->hasRunningActions());
}

// With exponent 2, a quarter of the time gives 0.25² = 0.0625 for easeIn, √0.25 = 0.5 for easeOut
// and (2 · 0.25)² / 2 = 0.125 for easeInOut, each times 100.
TEST_F(Actions, EasesFollowTheirCurves) {
    const std::pair<decltype(&easeIn), float> atAQuarter[] = {
        {easeIn, 6.25f}, {easeOut, 50}, {easeInOut, 12.5f}};
    for (const auto& [ease, expected] : atAQuarter) {
        Node* mover = stage.add(Node::create());
        mover->runAction(ease(moveBy(1, {100, 0}), 2));
        stage.wait(0.25);
        EXPECT_NEAR(mover->getPositionX(), expected, 0.01);
    }
}

TEST_F(Actions, ABezierMoveBendsTowardsItsControlPoints) {
    node->runAction(bezierTo(1, {0, 80}, {80, 80}, {80, 0}));
    stage.wait(0.25);
    // At t = 0.25 the inner control points weigh 0.421875 and 0.140625, the end 0.015625. So x =
    // 80 · (0.140625 + 0.015625) = 12.5 and y = 80 · (0.421875 + 0.140625) = 45.
    EXPECT_THAT(node->getPosition(), IsAt(12.5f, 45));
}

TEST_F(Actions, RotateToTakesTheShortWay) {
    node->setRotation(350);
    node->runAction(rotateTo(1, 10));
    stage.wait(0.25);
    // The short way is +20 degrees, so a quarter of it reaches 355, which is -5 here. The long way
    // would give -95.
    EXPECT_NEAR(std::remainder(node->getRotation(), 360), -5, 0.01);
}

TEST_F(Actions, AStepStartsFromWhatItFindsWhenItIsReached) {
    node->runAction(sequence(delay(1), fadeIn(1), tell('a'), spawn(scaleTo(1, 3), tell('b')), tell('c')));
    // Set after the sequence was started but before fadeIn is reached at 1 s, so the fade runs
    // from 55 to 255 and is at 155 half-way.
    node->setOpacity(55);
    stage.wait(1.5);
    EXPECT_EQ(node->getOpacity(), 155);
    stage.wait(1);
    // At 2.5 s the scaling is half done and 'b' has been told at once beside it; 'c' waits for the
    // longer of the two.
    EXPECT_EQ(story, "ab");
    EXPECT_NEAR(node->getScale(), 2, 0.001);
    stage.wait(0.5);
    EXPECT_EQ(story, "abc");
}

TEST_F(Actions, NoDurationCompletesOnTheNextFrame) {
    // A negative duration counts as none, and both steps finish within one frame, though not
    // inside runAction itself.
    node->runAction(sequence(moveTo(-3, {5, 5}), tell('a')));
    EXPECT_EQ(story, "");
    stage.runFrames(1);
    EXPECT_EQ(story, "a");
    EXPECT_THAT(node->getPosition(), IsAt(5, 5));
}

TEST_F(Actions, EveryStartGetsOneStop) {
    struct Counting : vantry::Action {
        explicit Counting(int& stops) : vantry::Action(1), stops(stops) {}
        void update(float) override {}
        void stop() override {
            ++stops;
            vantry::Action::stop();
        }
        int& stops;
    };
    int stops = 0;
    node->runAction(sequence(make<Counting>(stops), easeIn(make<Counting>(stops)), make<Counting>(stops)));
    node->runAction(repeatForever(make<Counting>(stops)), 7);
    stage.wait(1.5);
    // One stop is from the sequence's first step, the other from the first repeated pass. The
    // eased step and the second pass are still running and get theirs below; the third step never
    // starts, so it adds none.
    EXPECT_EQ(stops, 2);
    node->stopActionByTag(7);
    EXPECT_EQ(stops, 3);
    node->stopAllActions();
    EXPECT_EQ(stops, 4);
}

TEST_F(Actions, RepeatingLosesNoTimeBetweenPasses) {
    node->runAction(repeatForever(rotateBy(0.11f, 11)));
    stage.wait(2);
    // 2 s / 0.11 s · 11 degrees = 200. A pass doesn't fill whole frames, so dropping the remainder
    // at each restart would fall visibly short.
    EXPECT_NEAR(node->getRotation(), 200, 0.01);
}

TEST_F(Actions, ANodeMayRemoveItselfMidSequence) {
    node->runAction(sequence(tell('a'), removeSelf(), tell('b')));
    node->runAction(tell('c'));
    stage.runFrames(2);
    // Removal ends the rest of the sequence and also the node's separate action, so neither 'b'
    // nor 'c' is told.
    EXPECT_EQ(story, "a");
    EXPECT_THAT(stage.scene().getChildren(), IsEmpty());
}

// The first call comes after one interval, or after the delay if there is one: 0.1 s and 1.1 s
// make two. `repeat` counts the calls after the first, so 2 gives three. Intervals shorter than a
// frame are caught up with several calls in it, and no interval means one call per frame.
TEST_F(Actions, ScheduledCallsKeepTheirTiming) {
    const struct {
        Timing timing;
        double seconds;
        int calls;
    } cases[] = {
        {{.interval = 0.5f}, 0.49, 0},
        {{.interval = 0.5f}, 2, 4},
        {{.interval = 0.5f, .repeat = 2}, 5, 3},
        {{.interval = 1, .delay = 0.1f}, 1.1, 2},
        {{.interval = 0.01f, .repeat = 99}, 0.5, 50},
        {{.interval = 0.01f, .repeat = 99}, 2, 100},
        {{}, 1, 60},
    };
    for (const auto& [timing, seconds, expected] : cases) {
        int calls = 0;
        node->schedule("count", timing, [&calls](float) { ++calls; });
        stage.wait(seconds);
        EXPECT_EQ(calls, expected) << timing.interval << " s for " << seconds << " s";
    }
    // The callback refers to a counter that ended with the loop, so it must not run again.
    node->unschedule("count");
}

// A frame spans many 1 ms intervals, so the calls still due in it must be dropped too.
TEST_F(Actions, ACallThatUnschedulesItselfStopsCatchingUp) {
    node->schedule("fast", {.interval = 0.001f}, [this](float) {
        story += 'a';
        node->unschedule("fast");
    });
    stage.wait(1);
    EXPECT_EQ(story, "a");
}

}  // namespace
}  // namespace vantry
