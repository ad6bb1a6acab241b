#pragma once

#include <memory>

struct cpArbiter;
struct cpBody;
struct cpConstraint;
struct cpShape;
struct cpSpace;

namespace vantry {

/// Frees an object of the physics library, after taking it out of its space.
struct FreePhysicsObject {
    void operator()(cpBody* body) const;
    void operator()(cpConstraint* constraint) const;
    void operator()(cpShape* shape) const;
    void operator()(cpSpace* space) const;
};

template <class T>
using PhysicsHandle = std::unique_ptr<T, FreePhysicsObject>;

}  // namespace vantry
