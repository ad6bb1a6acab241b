#pragma once

#include <cmath>
#include <iterator>
#include <map>
#include <optional>

#include "platform/sound/SoundSystem.h"

namespace vantry::FMOD {

/// What is planned on the DSP clock for a channel or a group: levels to pass through, and a stop.
struct Fade {
    std::map<DSPClock, float> points;
    std::optional<DSPClock> stopTime;

    /// 1 before the first point; after the last, the level of the last.
    float levelAt(DSPClock time) const {
        const auto next = points.upper_bound(time);
        if (next == points.begin()) return 1;
        const auto& [since, level] = *std::prev(next);
        if (next == points.end()) return level;
        return std::lerp(level, next->second, static_cast<float>(time - since) / (next->first - since));
    }

    bool stopsBy(DSPClock time) const { return stopTime && *stopTime <= time; }
};

}  // namespace vantry::FMOD
