/*
 * Turns local bone placements into transforms to the skeleton's space.
 */
#include "platform/skeleton/Pose.h"

namespace vantry {

Transform Placement::toTransform() const {
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    // Scale stretches the rotated axes: 90 degrees with scale (2, 1) gives axes (0, 2) and (-1,
    // 0).
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

void Pose::updateWorldTransforms() {
    // One pass is enough because parents stand before their children.
    for (BonePose& bone : bones) {
        const Transform local = bone.local.toTransform();
        bone.world = bone.parent ? bones[*bone.parent].world * local : local;
    }
}

}  // namespace vantry
