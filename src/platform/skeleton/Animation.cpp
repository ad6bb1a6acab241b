/*
 * Works out keyed values at a moment and mixes them into a pose. Animation::apply asks valueAt for
 * each timeline's value, which finds the surrounding keys and blends them along the earlier key's
 * curve. The result is then weighed against what the pose already holds, so animations applied in
 * turn build on one another.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>

namespace vantry {
namespace {

float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    // The ends are fixed at 0 and 1, so the term for the start vanishes and the one for the end is
    // t cubed.
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

float blend(float from, float to, float t) {
    return std::lerp(from, to, t);
}

Vec2 blend(Vec2 from, Vec2 to, float t) {
    return lerp(from, to, t);
}

ColorF blend(ColorF from, ColorF to, float t) {
    return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

/// Attachments have nothing in between.
std::optional<std::size_t> blend(std::optional<std::size_t> from, std::optional<std::size_t>, float) {
    return from;
}

template <class T>
T valueAt(const Timeline<T>& timeline, float time) {
    const auto& keys = timeline.keys;
    // Finds the first key later than `time`. Before the first key and after the last, the nearest
    // value holds. With keys at 1 and 3, time 1.5 gives the fraction 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Timeline<T>::Key::time);
    if (next == keys.begin()) return next->value;
    const auto& key = *std::prev(next);
    if (next == keys.end()) return key.value;
    return blend(key.value, next->value, key.curve.progress((time - key.time) / (next->time - key.time)));
}

}  // namespace

float Curve::progress(float fraction) const {
    if (shape == Shape::linear) return fraction;
    if (shape == Shape::stepped) return 0;

    // x rises with the curve's parameter, so halving finds where it reaches `fraction`.
    float t = 0;
    for (float step = 0.5f; step > 1e-6f; step /= 2) {
        if (bezier(first.x, second.x, t + step) <= fraction) t += step;
    }
    return bezier(first.y, second.y, t);
}

void Animation::apply(Pose& pose, float time, float weight) const {
    const auto mix = [&](auto& property, const auto& timeline) {
        property = blend(property, valueAt(timeline, time), weight);
    };
    for (const auto& timeline : positions) mix(pose.bones[timeline.target].local.position, timeline);
    for (const auto& timeline : scales) mix(pose.bones[timeline.target].local.scale, timeline);
    for (const auto& timeline : colors) mix(pose.slots[timeline.target].color, timeline);
    // Attachments switch at once, whatever the weight.
    for (const auto& timeline : attachments) pose.slots[timeline.target].attachment = valueAt(timeline, time);
    for (const auto& timeline : rotations) {
        float& rotation = pose.bones[timeline.target].local.rotation;
        const float keyed = valueAt(timeline, time);
        // From 350 towards 10 at weight 0.25, the remainder of 340 is -20, so the result is 10 -
        // 15 = -5, the same as 355.
        rotation = keyed + std::remainder(rotation - keyed, 360.0f) * (1 - weight);  // The short way round.
    }
}

}  // namespace vantry
