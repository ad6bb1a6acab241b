#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace vantry {

/// Where a bone or a picture lies in the space of the bone that carries it.
struct Placement {
    Vec2 position;
    float rotation = 0;  ///< Degrees counter-clockwise.
    Vec2 scale{1, 1};

    Transform toTransform() const;
};

struct BonePose {
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    float length = 0;
    Placement local;
    Transform world;  ///< To the skeleton's space, as of the last `updateWorldTransforms`.
};

struct SlotPose {
    std::size_t bone = 0;
    ColorF color{1, 1, 1, 1};
    std::optional<std::size_t> attachment;  ///< Numbers a pair of slot and attachment name, in every skin.
};

/// How a skeleton stands at one moment.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    void updateWorldTransforms();
};

}  // namespace vantry
