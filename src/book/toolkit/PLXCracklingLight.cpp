/*
 * Glides between brightness levels, each glide lasting a random time. The owner calls `setup` once
 * and then `update` for each frame.
 */
#include "book/toolkit/PLXCracklingLight.h"

#include <cmath>
#include <numbers>

#include "book/runtime/PLXUtilities.h"
#include "platform/base/Random.h"

namespace vantry {

void PLXCracklingLight::setup(float shortest, float longest, float dimmest, float brightest) {
    minPeriod = shortest;
    maxPeriod = longest;
    minBrightness = dimmest;
    maxBrightness = brightest;
    startGlide(minBrightness, maxBrightness);
}

void PLXCracklingLight::startGlide(float from, float to) {
    fromBrightness = from;
    toBrightness = to;
    period = randomBetween(minPeriod, maxPeriod);
    elapsed = 0;
}

float PLXCracklingLight::update(float dt) {
    elapsed += dt;
    // The new glide starts at the old one's goal, so the brightness does not jump.
    if (elapsed > period) startGlide(toBrightness, randomBetween(minBrightness, maxBrightness));
    // A period of zero would divide by zero; it counts as a finished glide instead.
    const float fraction = period > 0 ? elapsed / period : 1;
    // Halfway through, progress is 1 - cos(45°), about 0.29, so a glide from 1.2 to 1.7 has
    // reached about 1.35.
    const double progress = 1 - std::cos(fraction * std::numbers::pi * 0.5);
    return lerp(fromBrightness, toBrightness, static_cast<float>(progress));
}

float PLXCracklingLight::lerp(float a, float b, float t) {
    return PLXUtilities::lerp(a, b, t);
}

}  // namespace vantry
