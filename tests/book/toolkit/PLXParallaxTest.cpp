/*
 * Drives a parallax container with made-up tilt readings and fingers, and compares the offset it
 * reaches with hand-worked numbers. The fixture stands in for the Java gyroscope calls, and a test
 * sets the tilt, runs a frame and reads where the inner node has gone. Layers must be added before
 * the ratios are given, because the ratios are matched to them in order. The offset carries over
 * from frame to frame, so the expectations within a test build on one another.
 */
#include "book/toolkit/PLXParallax.h"

#include "book/toolkit/PLXParallaxChild.h"
#include "platform/java/AppLayer.h"
#include "platform/skeleton/Skeleton.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

struct Counting : Node {
    Counting() { scheduleUpdate(); }
    void update(float) override { ++updates; }
    int updates = 0;
};

// Joins both signs of contact with the container: the inherited count of updates and the count of
// calls.
struct Aware : Counting, PLXParallaxChild {
    void addedToParallax() override { ++calls; }
    int calls = 0;
};

template <class T = Node>
T* addTo(Node* parent, Vec2 position = {}) {
    T* node = make<T>();
    node->setPosition(position);
    parent->addChild(node);
    return node;
}

class Parallax : public Test {
protected:
    Parallax() {
        Java::startGyroscope.provide([this] { gyroscopeOn = true; });
        Java::stopGyroscope.provide([this] { gyroscopeOn = false; });
        // The axes are crossed: the container's x drift comes from getDataY and its y drift from
        // getDataX.
        Java::getDataY.provide([this] { return tilt.x; });
        Java::getDataX.provide([this] { return tilt.y; });
        Java::getDataZ.provide([] { return 0.0f; });
        parallax->scheduleUpdate();
    }

    /// x from -100 to 50 and y from -30 to 20; factor 0.5; dead zone 0.25.
    void start(bool fingerEnabled, bool invertX = false) {
        // The first layer has ratio 0 and stands still. The second follows x in full and y by
        // half.
        parallax->initWithRatios({{0, 0}, {1, 0.5f}}, 50, -100, 20, -30, invertX, false, 0.5f, 0.25f,
                                 fingerEnabled);
    }

    Vec2 offset() const { return parallax->parallaxNode->getPosition(); }
    Vec2 offsetAfterFrame(Vec2 reading) {
        tilt = reading;
        stage.runFrames(1);
        return offset();
    }

    bool gyroscopeOn = false;
    Vec2 tilt;
    Stage stage;
    PLXParallax* parallax = stage.add(PLXParallax::create());
    Node* far = addTo(parallax, {10, 10});
    Node* near = addTo(parallax, {200, 100});
};

TEST_F(Parallax, DriftsWithTheDeviceBeyondTheDeadZoneAndWithinTheLimits) {
    start(false);
    // A reading equal to the dead zone still counts as rest.
    EXPECT_THAT(offsetAfterFrame({0.25f, -0.25f}), IsAt(0, 0));
    // A frame adds reading x factor x 10, so -2 gives -2 x 0.5 x 10 = -10 and 1 gives 5. The near
    // layer then stands at 200 - 10 = 190 and 100 + 5 x 0.5 = 102.5.
    EXPECT_THAT(offsetAfterFrame({-2, 1}), IsAt(-10, 5));
    EXPECT_THAT(far->convertToWorldSpace({}), IsAt(10, 10));
    EXPECT_THAT(near->convertToWorldSpace({}), IsAt(190, 102.5f));

    EXPECT_THAT(offsetAfterFrame({100, 100}), IsAt(50, 20));
    EXPECT_THAT(offsetAfterFrame({-100, -100}), IsAt(-100, -30));

    parallax->setMaxLeft(-40);
    // A new limit does not move anything by itself. The next frame applies it, even with no tilt.
    EXPECT_THAT(offset(), IsAt(-100, -30));
    EXPECT_THAT(offsetAfterFrame({}), IsAt(-40, -30));

    parallax->active = false;
    EXPECT_THAT(offsetAfterFrame({1, 1}), IsAt(-40, -30));

    parallax->setMaxTop(5);
    parallax->setMaxBottom(-5);
    for (const float side : {1, -1}) {
        // Takes effect at once, without a frame and while inactive, but keeps to the limits: 10
        // becomes 5.
        parallax->vibrateTo({3, 10 * side});
        EXPECT_THAT(offset(), IsAt(3, 5 * side));
    }

    EXPECT_TRUE(gyroscopeOn);
    Director::instance().replaceScene(Scene::create());
    stage.runFrames(1);
    EXPECT_FALSE(gyroscopeOn);
}

TEST_F(Parallax, TheFingerKeepsItsDirectionWhenTheTiltIsInvertedLater) {
    start(true, true);
    parallax->setInvertYAxisDevice(true);
    parallax->setMultiplierYDevice(40);
    // With the multiplier at 40, y moves by 1 x 0.5 x 40 = 20, turned negative by the inversion. x
    // keeps the 10 and moves by 5.
    EXPECT_THAT(offsetAfterFrame({1, 1}), IsAt(-5, -20));

    stage.down({100, 100});
    stage.move({120, 120});
    // A finger moves the offset by its own step times the factor, here 20 x 0.5 = 10. x runs
    // backwards because it was inverted at the start, while y, inverted only afterwards, still
    // follows the finger.
    EXPECT_THAT(offset(), IsAt(-15, -10));
    parallax->setInvertFingerDirection(true);
    stage.move({140, 140});
    EXPECT_THAT(offset(), IsAt(-5, -20));
}

TEST_F(Parallax, AFingerHoldsTheDriftUntilItIsGoneEvenWhenItMayNotDrag) {
    start(false);
    stage.down({100, 100});
    stage.move({150, 100});
    // The finger may not drag, yet its presence alone keeps the tilt from adding 5.
    EXPECT_THAT(offsetAfterFrame({1, 0}), IsAt(0, 0));
    stage.up({150, 100});
    EXPECT_THAT(offsetAfterFrame({1, 0}), IsAt(5, 0));

    stage.down({100, 100});
    // A cancelled touch must release the drift just as a lifted one does, or it would stay held
    // for good.
    stage.cancel({100, 100});
    EXPECT_THAT(offsetAfterFrame({1, 0}), IsAt(10, 0));
}

TEST_F(Parallax, TellsOnlyTheElementsDirectlyInALayerAndStopsAllUpdates) {
    // The nodes go in before the start, which is when the container looks through its layers.
    auto* plain = addTo<Counting>(near);
    auto* element = addTo<Aware>(near);
    auto* deeper = addTo<Aware>(plain);
    start(false);
    stage.runFrames(2);
    EXPECT_EQ(element->calls, 1);
    EXPECT_EQ(deeper->calls, 0);
    EXPECT_EQ(plain->updates, 0);
}

TEST_F(Parallax, IsHarmlessBeforeItsRatiosAndReportsTooFewOfThem) {
    tilt = {1, 1};
    stage.down({0, 0});
    stage.move({9, 9});
    stage.up({9, 9});
    stage.runFrames(1);

    // A third layer for two ratios: it is left in place while the others drift.
    Node* extra = addTo(parallax, {7, 7});
    start(false);
    stage.runFrames(1);
    EXPECT_THAT(stage.journal("missing"), SizeIs(1));
    EXPECT_THAT(extra->convertToWorldSpace({}), IsAt(7, 7));
}

TEST_F(Parallax, TheSecondKindKeepsPlacesAndUpdatesButDropsSkeletons) {
    auto* second = addTo<PLXParallax2>(&stage.scene(), {100, 40});
    Node* layer = addTo(second, {10, 10});
    auto* element = addTo<Aware>(layer);
    element->addChild(Skeleton::createEmpty());

    second->initWithRatios({{0.25f, 0}}, 0, 0, 0, 0, false, false, 1, 0, false);
    stage.runFrames(2);
    // All limits are 0, so the layer stays at 100 + 10 and 40 + 10.
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(110, 50));
    EXPECT_THAT(element->getChildren(), IsEmpty());
    EXPECT_EQ(element->updates, 2);
    EXPECT_EQ(element->calls, 0);
}

}  // namespace
}  // namespace vantry
