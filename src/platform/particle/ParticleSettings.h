#pragma once

#include <limits>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace vantry {

/// What a particle stays with when the emitter or its ancestors move.
enum class ParticleSpace { emitter, parent, world };

/// The contents of a particle file, as docs/formats/particles.md describes them.
struct ParticleSettings {
    /// A value that chance spreads evenly to both sides.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    /// Null, with a line in the log, when the file is missing or unusable. A file is parsed once.
    static const ParticleSettings* load(const std::string& file);

    /// No more particles than this are ever alive at once.
    double mostAlive() const;

    /// A full path.
    std::string texture;
    bool additive = false;
    ParticleSpace space = ParticleSpace::parent;

    float rate = 0;
    float duration = std::numeric_limits<float>::infinity();
    Spread life;

    Vec2 positionVariance;
    Spread angle{90};
    Spread speed;
    Vec2 gravity;

    Spread startSize{32};
    Spread endSize{32};
    ColorF startColor{1, 1, 1, 1};
    ColorF endColor{1, 1, 1, 0};
    float fadeIn = 0;
    Spread rotation;
    Spread spin;
};

}  // namespace vantry
