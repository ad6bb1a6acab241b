#include "platform/particle/Particle.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace vantry {
namespace {

float pick(ParticleSettings::Spread spread) {
    return spread.variance == 0 ? spread.mean : spread.mean + randomBetween(-1, 1) * spread.variance;
}

Vec2 direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

Particle Particle::random(const ParticleSettings& settings, Vec2 emitterPlace) {
    const float speed = pick(settings.speed);
    return {.life = pick(settings.life),
            .emitterPlace = emitterPlace,
            .start = {pick({0, settings.positionVariance.x}), pick({0, settings.positionVariance.y})},
            .velocity = direction(pick(settings.angle)) * speed,
            .gravity = settings.gravity,
            .startSize = std::max(0.0f, pick(settings.startSize)),
            .endSize = std::max(0.0f, pick(settings.endSize)),
            .rotation = pick(settings.rotation),
            .spin = pick(settings.spin),
            .startColor = settings.startColor};
}

ColorF Particle::colorAt(float age, const ParticleSettings& settings) const {
    const float t = age / life;
    const float arrival = t < settings.fadeIn ? t / settings.fadeIn : 1;
    const ColorF& end = settings.endColor;
    return {std::lerp(startColor.r, end.r, t), std::lerp(startColor.g, end.g, t),
            std::lerp(startColor.b, end.b, t), std::lerp(startColor.a, end.a, t) * arrival};
}

}  // namespace vantry
