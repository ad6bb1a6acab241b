#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/ProgramState.h"

namespace vantry {

/// Gathers triangles for as long as they can share a draw call.
class Batch {
public:
    /// `material` is complete: it has a texture and a program state.
    void add(const Material& material, std::span<const Vertex> newVertices,
             std::span<const std::uint16_t> newIndices, const Transform& toView, const Transform& projection);
    /// Draws what has been gathered. Due before any change to the graphics context's state.
    void flush();

    int getDrawCalls() const { return drawCalls; }

private:
    struct Entry {
        Vec2 viewPosition;
        Vertex vertex;
    };

    struct Key {
        Texture* texture = nullptr;
        Program* program = nullptr;
        std::uint64_t revision = 0;
        BlendFunc blend;
        Transform toClip;

        bool operator==(const Key&) const = default;
    };

    void begin(const Key& newKey, ProgramState& state);
    bool needsBlending() const;

    Key key;
    // The nodes may be gone by the time their triangles are drawn.
    RefPtr<Texture> heldTexture;
    RefPtr<ProgramState> heldState;
    std::vector<Entry> entries;
    std::vector<std::uint16_t> indices;
    int drawCalls = 0;
};

}  // namespace vantry
