#pragma once

#include "platform/particle/Particle.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace vantry {

/// An emitter of particles. It emits from its creation and steps itself while it is on the stage; calling
/// `update` directly advances it too. The setters shape the particles that are born from then on.
class ParticleSystem : public Node {
public:
    /// Null when the particle file or its image is missing or unusable.
    static ParticleSystem* create(const std::string& file);
    /// Emits nothing.
    ParticleSystem() = default;
    ParticleSystem(ParticleSettings settings, Texture* texture);

    /// Starts afresh, with no particles.
    void restart();
    /// No more particles are born; those alive live out.
    void stop() { emitting = false; }
    bool isEmitting() const { return emitting; }
    int getParticleCount() const;

    const ParticleSettings& getSettings() const { return settings; }
    /// Only before the first particle is born.
    void setSpace(ParticleSpace space) { settings.space = space; }
    void setGravity(Vec2 gravity) { settings.gravity = gravity; }
    void setAngle(float degrees) { settings.angle.mean = degrees; }
    void setAngleVariance(float degrees) { settings.angle.variance = degrees; }
    void setStartSize(float size) { settings.startSize.mean = size; }
    void setStartSizeVariance(float size) { settings.startSize.variance = size; }
    void setStartColor(ColorF color) { settings.startColor = color; }

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    /// From the node's own space to the one that its particles stay in.
    Transform toParticleSpace() const;
    /// Calls `visit(particle, age)`, oldest first.
    template <class Visitor>
    void forEachAlive(Visitor visit) const;

    ParticleSettings settings;
    RefPtr<Texture> texture;
    bool emitting = true;

    /// Since the start. Particle n is born at n / rate, and takes the place in the ring of one long dead.
    double clock = 0;
    std::size_t births = 0;
    std::vector<Particle> ring;
};

}  // namespace vantry
