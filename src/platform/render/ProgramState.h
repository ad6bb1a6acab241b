#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace vantry {

class Program;

/// The value of a `vec3` uniform.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vec3 from(Color color) { return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f}; }

    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr bool operator==(const Vec3&) const = default;
};

/// A program with values for its uniforms. A uniform that was not set is zero; one that the program lacks is
/// kept and ignored. Values are copied, and setting one again allocates nothing.
class ProgramState : public Ref {
public:
    /// Null for no program.
    static ProgramState* create(Program* program) { return program ? make<ProgramState>(*program) : nullptr; }
    explicit ProgramState(Program& program) : program(&program) {}

    Program& getProgram() const { return *program; }

    void setUniform(std::string_view name, int value) { setUniform(name, static_cast<float>(value)); }
    void setUniform(std::string_view name, float value);
    void setUniform(std::string_view name, Vec2 value);
    void setUniform(std::string_view name, Vec3 value);
    void setUniform(std::string_view name, std::span<const float> values);
    void setUniform(std::string_view name, std::span<const Vec3> values);
    void setUniform(std::string_view name, Texture* texture);

    /// Its components in order; empty when it was never set.
    std::span<const float> getUniform(std::string_view name) const;
    Texture* getUniformTexture(std::string_view name) const;

    /// Two states of one program with the same revision hold the same values.
    std::uint64_t getRevision() const { return revision; }

private:
    struct Uniform {
        std::vector<float> numbers;
        RefPtr<Texture> texture;
    };

    Uniform& change(std::string_view name);

    Program* program;
    std::map<std::string, Uniform, std::less<>> uniforms;
    std::uint64_t revision = 0;
};

}  // namespace vantry
