#pragma once

#include "platform/physics/PhysicsBody.h"

namespace vantry {

/// A pin through two bodies: it holds them together at one point and lets them turn.
/// `PhysicsWorld::addPinJoint` makes one; it ends when either body leaves the world.
class PhysicsJoint : public Ref {
public:
    PhysicsJoint(PhysicsBody* a, PhysicsBody* b, Vec2 worldPoint);

    PhysicsBody* getBodyA() const { return a; }
    PhysicsBody* getBodyB() const { return b; }
    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }
    /// Under a greater load the pin gives way, and pulls the bodies together again afterwards.
    float getMaxForce() const { return maxForce; }
    void setMaxForce(float force) { maxForce = force; }
    /// Whether the two bodies collide with each other.
    void setCollisionEnabled(bool enabled) { collisionEnabled = enabled; }

private:
    friend class PhysicsWorld;

    void prepare(cpSpace* space);

    RefPtr<PhysicsBody> a;
    RefPtr<PhysicsBody> b;
    Vec2 anchorOnA;
    Vec2 anchorOnB;
    int tag = 0;
    float maxForce = physicsInfinity;
    bool collisionEnabled = true;
    PhysicsHandle<cpConstraint> handle;
};

}  // namespace vantry
