#pragma once

#include <optional>

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace vantry::ui {

/// A position or size that is a fraction of the parent's size plus some points.
struct Relative {
    Vec2 fraction;
    Vec2 points;

    Vec2 within(Size parent) const { return fraction * parent.toVec2() + points; }
};

/// Ties a node's position, size or both to its parent's size.
struct Pin : Component {
    std::optional<Relative> position;
    std::optional<Relative> size;
};

/// The layout pass: makes the pinned nodes below `root` follow the size that it has now.
void layOut(Node& root);

}  // namespace vantry::ui
