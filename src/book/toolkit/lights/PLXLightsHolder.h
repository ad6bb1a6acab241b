#pragma once

#include <array>
#include <vector>

#include "book/toolkit/lights/PLXEffect.h"
#include "book/toolkit/lights/PLXMultiLightEffect.h"

namespace vantry {

class Sprite;

/// The program that shades a sprite under N lights, "multipointlight_N.frag", and the values of its uniforms.
class PLXLightsHolder : public PLXEffect {
public:
    /// A null entry keeps its place, and gives no light.
    using Lights = std::vector<RefPtr<PLXMultiLightEffect>>;
    static constexpr std::size_t mostLights = 100;

    /// Null for no lights, for too many, and when their program cannot be built.
    static PLXLightsHolder* create(const Lights& lights, const Sprite* sprite);
    bool init(const Lights& newLights, const Sprite* sprite);

    /// Due before each draw. Of the lights, it reads only the positions and the brightness afresh.
    void prepareForRender(const Sprite* sprite, Texture* normalMap);

    void setAmbientLightColor(Color color);
    /// Hands the program the colours that the lights had at `init`.
    void setLightColor() { upload("u_lightColor", colors); }
    /// These hand it the lights' present values.
    void setBrightness();
    void setLightCutoffRadius();
    void setLightHalfRadius();

private:
    template <class T>
    using PerLight = std::array<T, mostLights>;

    template <class T, class Getter>
    void read(PerLight<T>& values, Getter valueOf) const;
    void readPositions(const Sprite& sprite);

    template <class T>
    void upload(std::string_view uniform, const PerLight<T>& values) {
        getGLProgramState()->setUniform(uniform, std::span<const T>(values.data(), lights.size()));
    }

    Lights lights;
    PerLight<float> brightness{};
    PerLight<Vec3> colors{};
    PerLight<Vec3> positions{};
    PerLight<float> cutoffRadius{};
    PerLight<float> halfRadius{};
};

}  // namespace vantry
