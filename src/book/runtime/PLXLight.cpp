/*
 * Lights a node through a normal map by filling in the uniforms of one shader. The set-up applies
 * the shader and then calls the public setters for its starting values, so later changes take the
 * same path and the same limits. A node's place in its texture is worked out separately and
 * written to a program state.
 */
#include "book/runtime/PLXLight.h"

#include <algorithm>

#include "book/runtime/PLXShaders.h"
#include "platform/base/Journal.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"

namespace vantry {
namespace {

/// Where a node's picture lies in its texture. The defaults are for one that is all of it.
struct SheetPlacement {
    Vec2 position;
    Vec2 relativeSize{1, 1};
    bool rotated = false;
    Vec2 offset;
};

SheetPlacement placementOf(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    // Without a sprite that has a texture, the defaults describe a picture that fills its whole
    // texture.
    if (!sprite || !sprite->getTexture()) return {};

    const SpriteFrame& frame = sprite->getSpriteFrame();
    const Size sheet = frame.texture->getContentSize();
    // Turns pixels into fractions of the sheet: x 200 in a sheet 1000 wide becomes 0.2.
    const auto inSheet = [sheet](Vec2 pixels) {
        return Vec2{pixels.x / sheet.width, pixels.y / sheet.height};
    };
    // An original of 100 by 80 packed as 60 by 40 has lost 40 by 40. With a frame offset of (5,
    // -10) the margin is (5 + 20, -10 + 20) = (25, 10).
    const Vec2 trimmed = frame.originalSize.toVec2() - frame.rect.size.toVec2();
    const Vec2 margin = frame.offset + trimmed / 2;
    // That margin gives an offset of (25, 30) unrotated, with y counted from the other edge, and
    // (10, 25) rotated. The offset stays in pixels, unlike the two fractions before it.
    return {inSheet(frame.rect.origin), inSheet(frame.originalSize.toVec2()), frame.rotated,
            frame.rotated ? Vec2{margin.y, margin.x} : Vec2{margin.x, trimmed.y - margin.y}};
}

}  // namespace

bool PLXLight::initWithNormalMap(Node* node, const std::string& normalMapFile) {
    // Loaded before the shader is applied, so a missing map leaves the node's shader alone.
    Texture* normals = TextureCache::instance().load(normalMapFile);
    if (!normals) reportMissing("normal map " + normalMapFile);
    if (!normals || !PLXShaders::apply(node, "pointlight.frag")) return false;

    const bool isSpine = PLXShaders::isSpine(node);
    const Size size = PLXShaders::sizeOf(*node);
    PLXShaders::setUniform(node, "u_contentSize", size.toVec2());
    PLXShaders::setUniform(node, "u_normals", normals);
    setLightColor(node, Color::white());
    setBrightness(node, 2);
    setAmbientLightColor(node, Color::black());
    setLightCutoffRadius(node, isSpine ? 15000 : 700);
    // With a sprite's cutoff of 700, half the light is left at 350.
    setLightHalfRadius(node, 0.5f);
    setLightPos(node, size.center(), isSpine ? 1000 : 400);
    setSheetPlacement(*static_cast<Drawable*>(node)->getProgramState(), node);
    return true;
}

void PLXLight::setSheetPlacement(ProgramState& state, const Node* node) {
    const SheetPlacement placement = placementOf(node);
    state.setUniform("u_spritePosInSheet", placement.position);
    state.setUniform("u_spriteSizeRelToSheet", placement.relativeSize);
    state.setUniform("u_spriteRotated", placement.rotated ? 1 : 0);
    state.setUniform("u_spriteOffset", placement.offset);
}

void PLXLight::setLightPos(Node* node, Vec2 position, float height) {
    PLXShaders::setUniform(node, "u_lightPos", Vec3{position.x, position.y, height});
}

void PLXLight::setLightColor(Node* node, Color color) {
    PLXShaders::setUniform(node, "u_lightColor", Vec3::from(color));
}

void PLXLight::setAmbientLightColor(Node* node, Color color) {
    PLXShaders::setUniform(node, "u_ambientColor", Vec3::from(color));
}

void PLXLight::setBrightness(Node* node, float brightness) {
    PLXShaders::setUniform(node, "u_brightness", brightness);
}

void PLXLight::setLightCutoffRadius(Node* node, float radius) {
    // The cutoff stays at 1 or more, so 0 becomes 1.
    PLXShaders::setUniform(node, "u_cutoffRadius", std::max(radius, 1.0f));
}

void PLXLight::setLightHalfRadius(Node* node, float fraction) {
    // Keeps the half point strictly between the light and its cutoff: 0 becomes 0.01 and 1 becomes
    // 0.99.
    PLXShaders::setUniform(node, "u_halfRadius", std::clamp(fraction, 0.01f, 0.99f));
}

}  // namespace vantry
