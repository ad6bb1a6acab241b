/*
 * Maps boxes through affine transforms and inverts such transforms.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

namespace vantry {

Rect Transform::apply(const Rect& box) const {
    const Vec2 along = xAxis * box.size.width;
    const Vec2 up = yAxis * box.size.height;
    // Negative parts of the mapped edges pull the corner down and left. A quarter turn left maps a
    // 3 by 2 box to edges (0, 3) and (-2, 0): the corner shifts by (-2, 0), the size becomes 2 by
    // 3.
    const Vec2 toLowest{std::min(along.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(along.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(box.origin) + toLowest,
            {std::abs(along.x) + std::abs(up.x), std::abs(along.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    constexpr float farAway = 1e9f;
    const float growth = determinant();
    if (growth == 0) return {{}, {}, {farAway, farAway}};

    Transform back{Vec2{yAxis.y, -xAxis.y} / growth, Vec2{-yAxis.x, xAxis.x} / growth, {}};
    back.origin = -back.applyToVector(origin);
    return back;
}

}  // namespace vantry
