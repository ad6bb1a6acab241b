/*
 * Creates the static finger body, puts its node in the scene and pins the dragged body to it.
 */
#include "book/toolkit/physics/FingerJoint.h"

#include "platform/physics/PhysicsWorld.h"

namespace vantry {

FingerJoint::FingerJoint(Node& scene, PhysicsBody& body, Vec2 point, float forceFactor) {
    PhysicsBody* finger = PhysicsBody::createStatic();
    finger->attachTo(fingerNode);
    // Placed before pinning, so that the finger starts at the pin's point.
    moveTo(point);
    scene.addChild(fingerNode);

    pin = PhysicsWorld::of(&scene)->addPinJoint(finger, &body, point);
    pin->setMaxForce(forceFactor * body.getMass());
}

}  // namespace vantry
