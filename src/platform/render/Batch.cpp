/*
 * Triangles are gathered in the order they come and sent to OpenGL together for as long as their
 * keys are equal. When `add` meets a different key or too many vertices, `begin` draws what is
 * waiting and then sets up the new program and texture. `flush` draws and forgets everything, so
 * the next `add` starts afresh.
 */
#include "platform/render/Batch.h"

#include <limits>

#include <GLES2/gl2.h>

#include "platform/render/Program.h"
#include "platform/render/Shaders.h"

namespace vantry {
namespace {

constexpr std::size_t mostVertices = std::numeric_limits<std::uint16_t>::max();

}  // namespace

void Batch::add(const Material& material, std::span<const Vertex> newVertices,
                std::span<const std::uint16_t> newIndices, const Transform& toView,
                const Transform& projection) {
    ProgramState& state = *material.programState;
    // Such a shader gets its node's transform through the matrix, so nodes placed differently
    // cannot share a batch. For the others `toView` is applied to the vertices here, and the
    // matrix stays the same from node to node.
    const bool inNodeSpace = state.getProgram().getVertexShader() == VertexShader::nodeSpace;
    const Key newKey{material.texture, &state.getProgram(), state.getRevision(), material.blend,
                     inNodeSpace ? projection * toView : projection};
    // After a flush the key has no texture, so the next mesh always differs and sets up its
    // program again.
    if (newKey != key || entries.size() + newVertices.size() > mostVertices) begin(newKey, state);

    // The indices must go in before the vertices, while `entries.size()` is still the offset: with
    // 4 entries waiting, index 2 becomes 6.
    for (const std::uint16_t index : newIndices) indices.push_back(entries.size() + index);
    for (const Vertex& vertex : newVertices) entries.push_back({toView.apply(vertex.position), vertex});
}

void Batch::begin(const Key& newKey, ProgramState& state) {
    flush();
    key = newKey;
    heldTexture = key.texture;
    heldState = &state;
    // Now rather than at the flush, by when the uniforms may have been changed for another node.
    key.program->use(state, key.toClip);
    key.texture->bind();
}

bool Batch::needsBlending() const {
    return !key.texture->isOpaque() || key.blend != BlendFunc::normal() ||
           key.program != &Program::builtIn(key.program->getVertexShader(), FragmentShader::tinted) ||
           std::ranges::any_of(entries, [](const Entry& entry) { return entry.vertex.color.a < 255; });
}

void Batch::flush() {
    if (entries.empty()) return;
    (needsBlending() ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(key.blend.source), static_cast<GLenum>(key.blend.destination));

    const auto feed = [](GLuint attribute, GLint components, GLenum type, const void* first) {
        glEnableVertexAttribArray(attribute);
        // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Entry), first);
    };
    const Entry& first = entries.front();
    feed(Shaders::viewPosition, 2, GL_FLOAT, &first.viewPosition);
    feed(Shaders::nodePosition, 2, GL_FLOAT, &first.vertex.position);
    feed(Shaders::texCoord, 2, GL_FLOAT, &first.vertex.texCoord);
    feed(Shaders::color, 4, GL_UNSIGNED_BYTE, &first.vertex.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
    ++drawCalls;

    entries.clear();
    indices.clear();
    key = {};
    heldTexture = nullptr;
    heldState = nullptr;
}

}  // namespace vantry
