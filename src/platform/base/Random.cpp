#include "platform/base/Random.h"

#include <cstdlib>

namespace vantry {
namespace {

std::uint64_t state = arc4random();

/// SplitMix64.
std::uint64_t nextBits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace

float randomUnit() {
    // 24 bits are all that a float holds; more could round up to 1.
    return static_cast<float>(nextBits() >> 40) * 0x1p-24f;
}

void seedRandom(std::uint64_t seed) {
    state = seed;
}

}  // namespace vantry
