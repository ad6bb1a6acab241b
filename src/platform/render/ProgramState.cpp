/*
 * Stores uniform values by name, as plain floats or a texture, without checking them against the
 * program. Each setter goes through change, which finds or adds the entry and gives the state a
 * new revision, even if the value turns out to be the same.
 */
#include "platform/render/ProgramState.h"

namespace vantry {

void ProgramState::setUniform(std::string_view name, float value) {
    change(name).numbers = {value};
}

void ProgramState::setUniform(std::string_view name, Vec2 value) {
    change(name).numbers = {value.x, value.y};
}

void ProgramState::setUniform(std::string_view name, Vec3 value) {
    change(name).numbers = {value.x, value.y, value.z};
}

void ProgramState::setUniform(std::string_view name, std::span<const float> values) {
    change(name).numbers.assign(values.begin(), values.end());
}

void ProgramState::setUniform(std::string_view name, std::span<const Vec3> values) {
    std::vector<float>& numbers = change(name).numbers;
    // Clearing keeps the vector's memory for the values that follow.
    numbers.clear();
    for (const Vec3& value : values) numbers.insert(numbers.end(), {value.x, value.y, value.z});
}

void ProgramState::setUniform(std::string_view name, Texture* texture) {
    change(name).texture = texture;
}

std::span<const float> ProgramState::getUniform(std::string_view name) const {
    const auto found = uniforms.find(name);
    // The span looks into the stored vector, so it must not be kept across a later change of that
    // uniform.
    return found == uniforms.end() ? std::span<const float>() : found->second.numbers;
}

Texture* ProgramState::getUniformTexture(std::string_view name) const {
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? nullptr : found->second.texture.get();
}

ProgramState::Uniform& ProgramState::change(std::string_view name) {
    // One counter serves all states. If each counted for itself, two states with one different
    // change each would both stand at 1 and pass for equal.
    static std::uint64_t revisions = 0;
    revision = ++revisions;
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? uniforms[std::string(name)] : found->second;
}

}  // namespace vantry
