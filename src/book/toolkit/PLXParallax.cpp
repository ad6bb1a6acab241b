/*
 * Moves a container's children into a `ParallaxNode` and shifts that node by gyroscope readings
 * and finger movements, both of which end in `moveCheckingLimits`. `initWithRatios` has to come
 * first, as `canMove` refuses while there is no `parallaxNode`. A touch holds the gyroscope back
 * through `notTouching` until it ends. `PLXParallax2` changes how a child gets into its layer and
 * leaves out the hook that follows.
 */
#include "book/toolkit/PLXParallax.h"

#include <fmt/core.h>

#include "book/runtime/PLXNativeServices.h"
#include "book/toolkit/PLXParallaxChild.h"
#include "book/toolkit/Rehoming.h"
#include "platform/base/Journal.h"
#include "platform/base/Log.h"

namespace vantry {
namespace {

/// Unlike `std::clamp` this allows limits that cross, as they may while a page shifts them.
float limited(float value, float lowest, float highest) {
    // With crossed limits of 10 as the lowest and 0 as the highest, 5 gives 0 and -5 gives 10.
    return value > highest ? highest : std::max(value, lowest);
}

}  // namespace

bool PLXParallax::init() {
    if (!Node::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

bool PLXParallax::initWithRatios(const std::vector<Vec2>& ratios, float right, float left, float top,
                                 float bottom, bool invertX, bool invertY, float movementFactor,
                                 float gyroscopeDeadZone, bool followsFinger) {
    if (!verify(!parallaxNode, "A parallax container makes its layers once")) return false;
    PLXGyroscope::startGyroscope();

    maxRight = right;
    maxLeft = left;
    maxTop = top;
    maxBottom = bottom;
    fingerSign = deviceSign = {signOf(invertX), signOf(invertY)};
    factor = movementFactor;
    deadZone = gyroscopeDeadZone;
    fingerEnabled = followsFinger;

    makeLayers(ratios);
    onLayersReady();
    setInvertFingerDirection(false);
    return true;
}

void PLXParallax::makeLayers(const std::vector<Vec2>& ratios) {
    // A copy, since `moveIntoLayer` takes the children out of the real list. With three children
    // and two ratios, one is reported as missing and the third layer gets (0, 0).
    const Children layers = getChildren();
    if (ratios.size() < layers.size()) {
        reportMissing(fmt::format(R"(ratios for {} of the layers of "{}" in {})",
                                  layers.size() - ratios.size(), getName(), sceneFileOf(*this)));
    }

    parallaxNode = ParallaxNode::create();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        moveIntoLayer(layers[i], static_cast<int>(i), i < ratios.size() ? ratios[i] : Vec2{});
    }
    addChild(parallaxNode);
}

void PLXParallax::moveIntoLayer(Node* child, int z, Vec2 ratio) {
    removeChild(child);
    parallaxNode->addLayer(child, z, ratio, child->getPosition());
}

void PLXParallax::onLayersReady() {
    // Asks only the nodes directly inside a layer, not those further down. Both loops run over
    // copies, so a hook may change the tree.
    for (const auto& layer : Children(parallaxNode->getChildren())) {
        for (const auto& node : Children(layer->getChildren())) {
            if (auto* element = dynamic_cast<PLXParallaxChild*>(node.get())) element->addedToParallax();
        }
    }
}

void PLXParallax::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    PLXGyroscope::stopGyroscope();
}

void PLXParallax::update(float dt) {
    Node::update(dt);
    if (!notTouching || !canMove()) return;
    moveCheckingLimits(parallaxNode->getPosition() + movementFromDeviceRotation(PLXGyroscope::getData()));
}

// Tests each axis alone, and a value beyond the dead zone counts in full. With a dead zone of 0.1,
// a factor of 1, signs of 1 and the multiplier at 10, a reading of (0.05, 0.3) gives (0, 3).
Vec2 PLXParallax::movementFromDeviceRotation(Vec2 reading) const {
    const auto beyondDeadZone = [this](float value) { return std::abs(value) > deadZone ? value : 0; };
    return Vec2{beyondDeadZone(reading.x), beyondDeadZone(reading.y)} * deviceSign * factor * multiplier;
}

void PLXParallax::moveCheckingLimits(Vec2 target) {
    // `vibrateTo` comes here without asking `canMove`, so a call before `initWithRatios` has to be
    // harmless.
    if (!parallaxNode) return;
    parallaxNode->setPosition({limited(target.x, maxLeft, maxRight), limited(target.y, maxBottom, maxTop)});
}

bool PLXParallax::onTouchBegan(Touch*, Event*) {
    notTouching = false;
    // Claims the touch even when the finger may not move the layers, because its end is what lets
    // the gyroscope go on.
    return true;
}

void PLXParallax::onTouchMoved(Touch* touch, Event*) {
    if (!fingerEnabled || !canMove()) return;
    moveCheckingLimits(parallaxNode->getPosition() +
                       touch->getDelta() * fingerSign * factor * fingerDirection);
}

void PLXParallax::onTouchEnded(Touch*, Event*) {
    notTouching = true;
}

// For a container at x 100, a child at x 20 and a ratio of 0.5, the offset is 20 + 0.5 * 100 = 70;
// a ratio of 1 adds nothing.
void PLXParallax2::moveIntoLayer(Node* child, int z, Vec2 ratio) {
    // A layer takes the container's own position for movement too; this makes up for it.
    const Vec2 offset = child->getPosition() + (Vec2{1, 1} - ratio) * getPosition();
    lookForSpines(child);
    child->removeFromParent();
    parallaxNode->addLayer(child, z, ratio, offset);
    // Comes after the move, which would cancel these updates again.
    scheduleChildsUpdate(child);
}

}  // namespace vantry
