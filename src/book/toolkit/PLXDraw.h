#pragma once

#include <map>
#include <string>

#include "book/runtime/Reader.h"
#include "book/toolkit/SwellingSound.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/render/RenderTexture.h"

namespace vantry {

/// A canvas for finger painting, as large as the screen. Each finger stamps a brush along its way, and may
/// draw a particle system after it. A child named "rect" limits where it paints.
class PLXDraw : public Node {
public:
    PLX_SCENE_CLASS(PLXDraw)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setPaintFX(const std::string& name) { paintSound.start(name); }
    void removeAllParticles();

    bool enabled = true;
    /// False erases.
    bool drawMode = true;
    std::string brushImage = "Images/paint.png";
    bool useColor = true;
    Color brushColor{255, 0, 0};
    int stampsOnBegin = 3;

    // Each stamp takes the minimum, or a random value up to the maximum.
    std::uint8_t minOpacity = 1;
    float maxOpacity = 15;
    bool randomOpacity = true;
    float minRotation = 0;
    float maxRotation = 360;
    bool randomRotation = true;
    float minScaleDraw = 0.2f;
    float maxScaleDraw = 0.8f;
    bool randomScaleDraw = true;
    float minScaleErase = 1.5f;
    float maxScaleErase = 3.0f;
    bool randomScaleErase = false;

    /// Empty for no particles.
    std::string particleFile;
    float particleScale = 1;
    bool particlesFollow = false;

private:
    using Touches = std::vector<Touch*>;

    void onTouchesBegan(const Touches& touches, Event* event);
    void onTouchesMoved(const Touches& touches, Event* event);
    void onTouchesEnded(const Touches& touches, Event*) { removeParticle(touches); }
    void onTouchesCancelled(const Touches& touches, Event*) { removeParticle(touches); }

    bool chechTouch(const Touch* touch) const;
    void paintStroke(const Touch* touch, ParticleSystem* particles);
    /// `count` stamps, each `step` further on than the last.
    void stamp(int count, Vec2 first, Vec2 step);
    RefPtr<Sprite> getSpriteWithProperties(Texture* brush) const;
    float getBrushOpacity() const;
    float getBrushRotation() const;
    float getBrushScaleDraw() const;
    float getBrushScaleErase() const;

    ParticleSystem* particlesOf(const Touch* touch) const;
    void createParticle(const Touch* touch);
    void removeParticle(const Touches& touches);
    void removeParticleLogic(ParticleSystem* particles);

    RenderTexture* canvas = nullptr;
    SwellingSound paintSound;
    /// Holds every particle system: those of the fingers, and those that are dying away.
    Node* particleLayer = nullptr;
    /// By the id of their touch.
    std::map<int, ParticleSystem*> touchParticles;
};
using PLXDrawReader = Reader<PLXDraw>;

}  // namespace vantry
