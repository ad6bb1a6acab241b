#include "platform/particle/ParticleSystem.h"

#include <algorithm>

#include "platform/base/Journal.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace vantry {
namespace {

/// From the square of side 1 around the origin to the particle, in the space of its emitter at its birth.
Transform placementOf(const Particle& particle, float age) {
    const float angle = toRadians(particle.rotationAt(age));
    const Vec2 side = Vec2{std::cos(angle), -std::sin(angle)} * particle.sizeAt(age);
    return {side, {-side.y, side.x}, particle.offsetAt(age)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    const ParticleSettings* settings = ParticleSettings::load(file);
    if (!settings) return nullptr;
    Texture* texture = TextureCache::instance().load(settings->texture);
    if (!texture) reportMissing(settings->texture);
    return texture ? make<ParticleSystem>(*settings, texture) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleSettings settings, Texture* texture)
    : settings(std::move(settings)),
      texture(texture),
      ring(static_cast<std::size_t>(this->settings.mostAlive())) {}

void ParticleSystem::restart() {
    emitting = true;
    clock = 0;
    births = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (dt > 0) clock += dt;
    if (!emitting) return;
    emitting = clock < settings.duration;

    const auto due =
        static_cast<std::size_t>(std::ceil(std::min<double>(clock, settings.duration) * settings.rate));
    const Vec2 place = toParticleSpace().origin;
    for (; births < due; ++births) ring[births % ring.size()] = Particle::random(settings, place);
}

Transform ParticleSystem::toParticleSpace() const {
    if (settings.space == ParticleSpace::emitter) return {};
    return settings.space == ParticleSpace::world ? getNodeToWorldTransform() : getNodeToParentTransform();
}

template <class Visitor>
void ParticleSystem::forEachAlive(Visitor visit) const {
    for (std::size_t n = births - std::min(births, ring.size()); n < births; ++n) {
        const Particle& particle = ring[n % ring.size()];
        const auto age = static_cast<float>(clock - static_cast<double>(n) / settings.rate);
        if (age < particle.life) visit(particle, age);
    }
}

int ParticleSystem::getParticleCount() const {
    int count = 0;
    forEachAlive([&](const Particle&, float) { ++count; });
    return count;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform) {
    const Material material{.texture = texture,
                            .blend = settings.additive ? BlendFunc::additive() : BlendFunc::normal()};
    const ColorF tint = getDisplayedColor();
    const Transform fromParticleSpace = toParticleSpace().inverse();

    forEachAlive([&](const Particle& particle, float age) {
        Transform placement = placementOf(particle, age);
        placement.origin += fromParticleSpace.apply(particle.emitterPlace);
        const Pixel color = Pixel::from(particle.colorAt(age, settings) * tint);
        renderer.drawQuad(material, makeQuad({{-0.5f, -0.5f}, {1, 1}}, color), transform * placement);
    });
}

}  // namespace vantry
