#pragma once

#include <algorithm>

#include "platform/base/Geometry.h"

namespace vantry {

/// From the lower left corner to the upper right; empty when they are the other way round.
constexpr Rect boxBetween(Vec2 low, Vec2 high) {
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

constexpr bool isEmpty(const Rect& box) {
    return !(box.size.width > 0 && box.size.height > 0);
}

constexpr Rect intersection(const Rect& a, const Rect& b) {
    return boxBetween({std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())},
                      {std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())});
}

constexpr Rect boxAround(const Rect& a, const Rect& b) {
    return boxBetween({std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())},
                      {std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())});
}

constexpr Rect grown(const Rect& box, float margin) {
    return {box.origin - Vec2{margin, margin}, {box.size.width + 2 * margin, box.size.height + 2 * margin}};
}

/// Maps the box from (0, 0) to `from` onto `to`.
constexpr Transform stretching(Size from, const Rect& to) {
    return {{to.size.width / from.width, 0}, {0, to.size.height / from.height}, to.origin};
}

}  // namespace vantry
