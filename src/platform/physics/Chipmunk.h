#pragma once

#include <chipmunk/chipmunk.h>

#include "platform/base/Geometry.h"
#include "platform/physics/PhysicsHandle.h"

// The physics library as this folder's sources use it. No header includes this one.
namespace vantry {

inline cpVect toVect(Vec2 point) {
    return {point.x, point.y};
}

inline Vec2 toVec2(cpVect point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

PhysicsHandle<cpSpace> createSpace();

}  // namespace vantry
