#pragma once

#include <algorithm>

#include "book/toolkit/PLXCracklingLight.h"
#include "platform/render/ProgramState.h"
#include "platform/scene/WeakNode.h"

namespace vantry {

class Label;
class PLXTouch;

/// One of the point lights on a `PLXEffectSprite`. In debug mode it shows a bulb that can be dragged.
class PLXMultiLightEffect : public Node {
public:
    /// Positions will be given in the space of `spaceNode`. Null when the bulb's picture is missing.
    static PLXMultiLightEffect* create(Node* spaceNode) { return make<PLXMultiLightEffect>(spaceNode); }
    explicit PLXMultiLightEffect(Node* spaceNode) : spaceNode(spaceNode) {}
    bool init() override;
    void update(float dt) override;

    void setLightPos(Vec2 point);
    /// In the world, where the light stays even if its space node moves on.
    Vec2 getLightPos() const { return lightPos; }
    Vec3 getLightPosVec3() const { return {lightPos.x, lightPos.y, depth}; }
    /// Its height above the sprite.
    void setDepth(float height) { depth = height; }

    Color getLightColor() const { return lightColor; }
    void setLightColor(Color newColor) { lightColor = newColor; }
    float getBrightness() const { return brightness; }
    void setBrightness(float strength) { brightness = strength; }
    /// The distance at which nothing is left of the light.
    float getLightCutoffRadius() const { return lightCutoffRadius; }
    void setLightCutoffRadius(float radius) { lightCutoffRadius = std::max(radius, 1.0f); }
    /// The fraction of that distance at which half of it is left.
    float getLightHalfRadius() const { return lightHalfRadius; }
    void setLightHalfRadius(float fraction) { lightHalfRadius = std::clamp(fraction, 0.01f, 0.99f); }

    /// From now on the brightness flickers like a fire's.
    void setupCrackling(float minPeriod, float maxPeriod, float minBrightness, float maxBrightness);
    void setDebugMode(bool on);

private:
    bool addBulb();
    void dragTo(Vec2 worldPoint);

    WeakNode spaceNode;
    Vec2 lightPos;
    float depth = 100;
    Color lightColor = Color::white();
    float lightCutoffRadius = 500;
    float lightHalfRadius = 0.5f;
    float brightness = 1;

    bool crackling = false;
    PLXCracklingLight cracklingLight;

    Node* bulb = nullptr;
    Label* label = nullptr;
    PLXTouch* touch = nullptr;
};

}  // namespace vantry
