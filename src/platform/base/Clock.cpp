/*
 * Tells the time from a steady clock, which changes to the time of day do not affect, or from a
 * counter once simulation is on.
 */
#include "platform/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace vantry::Clock {
namespace {

const auto start = std::chrono::steady_clock::now();
std::atomic<bool> simulated = false;
std::atomic<double> simulatedSeconds = 0;

}  // namespace

double seconds() {
    if (simulated) return simulatedSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::int64_t milliseconds() {
    return std::llround(seconds() * 1000);
}

void simulate() {
    // Set before the switch, so that no thread sees simulated time before it is 0.
    simulatedSeconds = 0;
    simulated = true;
}

void advance(double seconds) {
    simulatedSeconds += seconds;
}

}  // namespace vantry::Clock
