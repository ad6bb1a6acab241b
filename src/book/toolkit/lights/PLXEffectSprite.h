#pragma once

#include "book/toolkit/lights/PLXLightsHolder.h"
#include "platform/render/Sprite.h"

namespace vantry {

/// A sprite under several point lights, shaded through a normal map. Add the lights, then set up the lamp.
class PLXEffectSprite : public Sprite {
public:
    /// These give null when there is no such picture.
    static PLXEffectSprite* create(const std::string& imageFile);
    static PLXEffectSprite* createWithSpriteFrame(const SpriteFrame* frame);
    /// Lights an existing sprite instead, as a child of it that shows nothing itself.
    static PLXEffectSprite* createWithSpriteObject(Sprite* sprite);

    /// The light becomes a child of the sprite that is lit.
    void addMultiLightEffect(PLXMultiLightEffect* light);

    /// Only the first that succeeds counts. Until then the sprite is drawn unlit.
    void initLampWithMultipleLights(Color ambient, const std::string& normalMapFile);
    void initLampWithMultipleLights(const std::string& normalMapFile = "default_NRM.png") {
        initLampWithMultipleLights(Color::black(), normalMapFile);
    }
    void setAmbientColor(Color ambient);

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    Sprite* litSprite() { return targetSprite ? targetSprite : this; }

    PLXLightsHolder::Lights lights;
    RefPtr<PLXLightsHolder> lightsHolder;
    RefPtr<Texture> normalMap;
    Sprite* targetSprite = nullptr;
};

}  // namespace vantry
