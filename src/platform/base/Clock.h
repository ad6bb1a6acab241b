#pragma once

#include <cstdint>

/// The one source of time, but for the time of day. Safe from any thread.
namespace vantry::Clock {

/// Since the start of the process.
double seconds();
std::int64_t milliseconds();

/// Sets the clock to 0 and stops it: from now on only `advance` moves it.
void simulate();
void advance(double seconds);

}  // namespace vantry::Clock
