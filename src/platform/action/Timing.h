#pragma once

namespace vantry {

/// When a scheduled call runs: `repeat` + 1 times, first after `delay`, or after one `interval` when there
/// is no delay. An interval of 0 means every frame; one shorter than the frame catches up within it.
struct Timing {
    static constexpr int forever = -1;

    float interval = 0;
    int repeat = forever;
    float delay = 0;
};

/// Whether a sum of frame times has got to `moment`, forgiving the rounding of either.
constexpr bool hasReached(double elapsed, double moment) {
    return elapsed >= moment - 1e-5;
}

}  // namespace vantry
