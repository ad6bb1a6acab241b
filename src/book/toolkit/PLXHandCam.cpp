/*
 * Moves the target's children into itself and then sways as one node. Drift and tilt are two
 * separate loops, each of which picks a random goal and time and starts itself again when it gets
 * there. As their times differ, the sway does not visibly repeat.
 */
#include "book/toolkit/PLXHandCam.h"

#include "book/toolkit/Rehoming.h"
#include "platform/action/Actions.h"
#include "platform/base/Random.h"
#include "platform/scene/Director.h"

namespace vantry {

bool PLXHandCam::init() {
    if (!Node::init()) return false;
    createCameraNode();
    return true;
}

void PLXHandCam::createCameraNode() {
    setContentSize(visibleSize());
    setName("cam");
    // Loops over a copy, because moving a child changes the target's own list.
    for (const auto& child : Children(target->getChildren())) {
        lookForSpines(child);
        child->moveToParent(this);
        scheduleChildsUpdate(child);
    }
    // Added after the loop, or the camera would be among the children it takes in.
    target->addChild(this);

    configureToDefaults();
    correctPosition();
    // Needs the scale that `configureToDefaults` sets; at a scale of 1 there would be no room to
    // move.
    setMaxDisplacement();
}

void PLXHandCam::configureToDefaults() {
    setScale(1.03f);
    setHandPosition({1, -1});
    setMovementReducerIndex(10);
    setRotationAngle(0.3f);
    setMovementTime(0.5f, 0.7f);
    setRotationTime(0.8f, 1.0f);
}

void PLXHandCam::setHandPosition(Vec2 anchor) {
    setAnchorPoint(anchor);
    correctPosition();
}

void PLXHandCam::correctPosition() {
    const Size scaled = getContentSize() * getScale();
    // Keeps the enlarged content centred whatever the pivot. With a width of 1000, a scale of 1.03
    // and an anchor of 1, x is 500 - 515 + 1030 = 1015, so the content spans -15 to 1015.
    basePosition = visibleSize().center() - scaled.center() + scaled.toVec2() * getAnchorPoint();
    setPosition(basePosition);
}

void PLXHandCam::setMaxDisplacement() {
    maxDisplacement = getContentSize().toVec2() * (getScale() - 1);
}

void PLXHandCam::startMovement() {
    cameraRotation();
    cameraMovement();
}

void PLXHandCam::cameraMovement() {
    // A width of 1000 at a scale of 1.03 gives 30, and a divisor of 10 leaves 3 points either way.
    const Vec2 reach = maxDisplacement / movementReducerIndex;
    const Vec2 offset{randomBetween(-reach.x, reach.x), randomBetween(-reach.y, reach.y)};
    const float seconds = randomBetween(movementTime.shortest, movementTime.longest);
    runAction(
        sequence(easeInOut(moveTo(seconds, basePosition + offset)), call([this] { cameraMovement(); })));
}

void PLXHandCam::cameraRotation() {
    const float seconds = randomBetween(rotationTime.shortest, rotationTime.longest);
    const float angle = randomBetween(-rotationAngle, rotationAngle);
    runAction(sequence(easeInOut(rotateTo(seconds, angle)), call([this] { cameraRotation(); })));
}

}  // namespace vantry
