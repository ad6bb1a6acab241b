/*
 * Draws a sprite lit through a normal map, or lights another sprite as its helper child.
 * addMultiLightEffect() gathers the lights, initLampWithMultipleLights() builds the holder from
 * them and gives its program state to the lit sprite, and from then on draw() has the holder
 * prepare that sprite each time.
 */
#include "book/toolkit/lights/PLXEffectSprite.h"

#include "platform/base/Journal.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace vantry {

PLXEffectSprite* PLXEffectSprite::create(const std::string& imageFile) {
    auto* sprite = make<PLXEffectSprite>();
    return sprite->setFile(imageFile) ? sprite : nullptr;
}

PLXEffectSprite* PLXEffectSprite::createWithSpriteFrame(const SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = make<PLXEffectSprite>();
    sprite->setSpriteFrame(*frame);
    return sprite;
}

PLXEffectSprite* PLXEffectSprite::createWithSpriteObject(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* effect = make<PLXEffectSprite>();
    effect->targetSprite = sprite;
    // Behind its target, so that the uniforms are fresh when that draws and not a frame late.
    sprite->addChild(effect, -1);
    return effect;
}

void PLXEffectSprite::addMultiLightEffect(PLXMultiLightEffect* light) {
    lights.emplace_back(light);
    if (light) litSprite()->addChild(light);
}

void PLXEffectSprite::initLampWithMultipleLights(Color ambient, const std::string& normalMapFile) {
    if (lightsHolder) return;
    normalMap = TextureCache::instance().load(normalMapFile);
    // The holder is still null here, so a later call can try again with another file.
    if (!normalMap) return reportMissing("normal map " + normalMapFile);

    lightsHolder = PLXLightsHolder::create(lights, this);
    if (!lightsHolder) return;
    // Must follow the creation of the holder, as without one the colour is dropped.
    setAmbientColor(ambient);
    litSprite()->setProgramState(lightsHolder->getGLProgramState());
}

void PLXEffectSprite::setAmbientColor(Color ambient) {
    if (lightsHolder) lightsHolder->setAmbientLightColor(ambient);
}

void PLXEffectSprite::draw(Renderer& renderer, const Transform& transform) {
    if (lightsHolder) lightsHolder->prepareForRender(litSprite(), normalMap);
    // A helper stops once the holder is prepared, because its target draws itself.
    if (targetSprite) return;
    Sprite::draw(renderer, transform);
    renderer.flush();
}

}  // namespace vantry
