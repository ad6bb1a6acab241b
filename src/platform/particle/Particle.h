#pragma once

#include "platform/particle/ParticleSettings.h"

namespace vantry {

/// A particle's whole life is settled at its birth and read off by its age, so nothing has to step it.
struct Particle {
    static Particle random(const ParticleSettings& settings, Vec2 emitterPlace);

    /// From where the emitter was at its birth.
    Vec2 offsetAt(float age) const { return start + (velocity + gravity * (age / 2)) * age; }
    float sizeAt(float age) const { return startSize + (endSize - startSize) * (age / life); }
    float rotationAt(float age) const { return rotation + spin * age; }
    ColorF colorAt(float age, const ParticleSettings& settings) const;

    float life = 0;
    /// In the settings' space.
    Vec2 emitterPlace;
    Vec2 start;
    Vec2 velocity;
    Vec2 gravity;
    float startSize = 0;
    float endSize = 0;
    float rotation = 0;
    float spin = 0;
    ColorF startColor;
};

}  // namespace vantry
