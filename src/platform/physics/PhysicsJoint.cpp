/*
 * Keeps a pin as one anchor in each body's own coordinates, and makes the library's constraint
 * from them once at least one body is dynamic.
 */
#include "platform/physics/PhysicsJoint.h"

#include <algorithm>

#include "platform/physics/Chipmunk.h"

namespace vantry {

PhysicsJoint::PhysicsJoint(PhysicsBody* a, PhysicsBody* b, Vec2 worldPoint) : a(a), b(b) {
    if (!a || !b || !a->handle || !b->handle) return;
    anchorOnA = toVec2(cpBodyWorldToLocal(a->handle.get(), toVect(worldPoint)));
    anchorOnB = toVec2(cpBodyWorldToLocal(b->handle.get(), toVect(worldPoint)));
}

// Runs again whenever the bodies follow their nodes, so changed settings arrive here, and a pin
// dropped while both bodies were immovable is made anew.
void PhysicsJoint::prepare(cpSpace* space) {
    // A joint between two immovable bodies has no solution, and the library aborts on it.
    if (!a->isSimulated() && !b->isSimulated()) return handle.reset();
    if (!handle) {
        handle.reset(
            cpPivotJointNew2(a->handle.get(), b->handle.get(), toVect(anchorOnA), toVect(anchorOnB)));
        cpSpaceAddConstraint(space, handle.get());
    }
    cpConstraintSetMaxForce(handle.get(), std::max(0.0f, maxForce));
    cpConstraintSetCollideBodies(handle.get(), collisionEnabled);
}

}  // namespace vantry
