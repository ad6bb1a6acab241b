/*
 * Copies the settings of a set of lights into fixed arrays and uploads the filled part as shader
 * uniforms. `init` picks the program by the number of lights, then reads and uploads colours and
 * radii; `prepareForRender` follows before a draw with positions and brightness. `lights.size()`
 * bounds both the reading and the uploading, so it must match the program that was chosen.
 */
#include "book/toolkit/lights/PLXLightsHolder.h"

#include "book/runtime/PLXLight.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"

namespace vantry {

template <class T, class Getter>
void PLXLightsHolder::read(PerLight<T>& values, Getter valueOf) const {
    // A null light leaves its slot as it was, which is zero after construction, so its brightness
    // uploads as 0.
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (lights[i]) values[i] = std::invoke(valueOf, *lights[i]);
    }
}

PLXLightsHolder* PLXLightsHolder::create(const Lights& lights, const Sprite* sprite) {
    auto* holder = make<PLXLightsHolder>();
    return holder->init(lights, sprite) ? holder : nullptr;
}

bool PLXLightsHolder::init(const Lights& newLights, const Sprite* sprite) {
    // The arrays have `mostLights` slots, so a longer list would be written past their end.
    if (newLights.empty() || newLights.size() > mostLights) {
        logLine("A sprite takes 1 to %zu lights, not %zu", mostLights, newLights.size());
        return false;
    }
    if (!initGLProgramState("multipointlight_" + std::to_string(newLights.size()) + ".frag")) return false;

    // Set before the reads and uploads below, which take their count from it.
    lights = newLights;
    read(colors, [](const PLXMultiLightEffect& light) { return Vec3::from(light.getLightColor()); });
    readPositions(*sprite);
    setLightColor();
    setAmbientLightColor(Color::black());
    setLightCutoffRadius();
    setLightHalfRadius();
    return true;
}

void PLXLightsHolder::prepareForRender(const Sprite* sprite, Texture* normalMap) {
    readPositions(*sprite);
    upload("u_lightPos", positions);
    setBrightness();

    ProgramState& state = *getGLProgramState();
    state.setUniform("u_contentSize", sprite->getContentSize().toVec2());
    state.setUniform("u_normals", normalMap);
    PLXLight::setSheetPlacement(state, sprite);
}

void PLXLightsHolder::readPositions(const Sprite& sprite) {
    // Lights are kept in world space, so they are brought into the sprite's own space. The height
    // skips the transform.
    const Transform toSprite = sprite.getNodeToWorldTransform().inverse();
    read(positions, [&](const PLXMultiLightEffect& light) {
        const Vec2 point = toSprite.apply(light.getLightPos());
        return Vec3{point.x, point.y, light.getLightPosVec3().z};
    });
}

void PLXLightsHolder::setAmbientLightColor(Color color) {
    // The shader adds it once for each light.
    getGLProgramState()->setUniform("u_ambientColor", Vec3::from(color) / static_cast<float>(lights.size()));
}

void PLXLightsHolder::setBrightness() {
    read(brightness, &PLXMultiLightEffect::getBrightness);
    upload("u_brightness", brightness);
}

void PLXLightsHolder::setLightCutoffRadius() {
    read(cutoffRadius, &PLXMultiLightEffect::getLightCutoffRadius);
    upload("u_cutoffRadius", cutoffRadius);
}

void PLXLightsHolder::setLightHalfRadius() {
    read(halfRadius, &PLXMultiLightEffect::getLightHalfRadius);
    upload("u_halfRadius", halfRadius);
}

}  // namespace vantry
