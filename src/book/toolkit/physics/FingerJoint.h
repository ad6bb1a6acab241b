#pragma once

#include "platform/physics/PhysicsJoint.h"
#include "platform/scene/Node.h"

namespace vantry {

/// A finger's hold on a body: a pin to an immovable node under the finger, so that the body keeps its mass,
/// collides and swings while it follows. The hold lasts as long as this object.
class FingerJoint {
public:
    /// `scene` must have a physics world. The pin gives way beyond `forceFactor` times the body's mass.
    FingerJoint(Node& scene, PhysicsBody& body, Vec2 point, float forceFactor);
    FingerJoint(const FingerJoint&) = delete;
    FingerJoint& operator=(const FingerJoint&) = delete;
    ~FingerJoint() { fingerNode->removeFromParent(); }

    void moveTo(Vec2 point) { fingerNode->setPosition(point); }

    /// A child of the scene.
    Node& getFingerNode() const { return *fingerNode; }
    PhysicsJoint& getPin() const { return *pin; }

private:
    RefPtr<Node> fingerNode = makeRef<Node>();
    RefPtr<PhysicsJoint> pin;
};

}  // namespace vantry
