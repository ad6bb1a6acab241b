#pragma once

#include <cstdint>

namespace vantry {

/// The one source of random values: uniform in [0, 1). Main thread only.
float randomUnit();

/// Uniform between `low` and `high`.
inline float randomBetween(float low, float high) {
    return low + (high - low) * randomUnit();
}

/// Makes the values that follow repeatable.
void seedRandom(std::uint64_t seed);

}  // namespace vantry
