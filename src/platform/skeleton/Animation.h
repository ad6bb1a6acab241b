#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/skeleton/Pose.h"

namespace vantry {

/// How a value travels from one key to the next.
struct Curve {
    enum class Shape { linear, stepped, bezier };

    Shape shape = Shape::linear;
    Vec2 first;  ///< The inner control points of a Bézier curve from (0, 0) to (1, 1).
    Vec2 second;

    /// The part of the way that is done after `fraction` of the time.
    float progress(float fraction) const;
};

/// The keys of one property of a bone or a slot: at least one, in order of time.
template <class T>
struct Timeline {
    struct Key {
        float time = 0;
        T value{};
        Curve curve;
    };

    std::size_t target = 0;
    std::vector<Key> keys;
};

/// A named movement. Its values are absolute: the reader has already added the set-up pose.
struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> positions;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<ColorF>> colors;
    std::vector<Timeline<std::optional<std::size_t>>> attachments;

    /// Moves what this animation keys `weight` of the way from how it stands to how it is at `time`.
    void apply(Pose& pose, float time, float weight) const;
};

}  // namespace vantry
