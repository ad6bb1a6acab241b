#pragma once

#include <gmock/gmock.h>

#include "support/Stage.h"

namespace vantry {

// Tests read better without the prefix.
using namespace testing;

MATCHER_P3(IsNear, x, y, tolerance, "") {
    return arg.distance({static_cast<float>(x), static_cast<float>(y)}) <= tolerance;
}

/// A point at (x, y), but for rounding.
inline auto IsAt(float x, float y) {
    return IsNear(x, y, 0.01f);
}

}  // namespace vantry
