#pragma once

#include <array>

#include "platform/base/Geometry.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/Pixel.h"

namespace vantry {

class ProgramState;
class Texture;

/// A corner of a triangle, in the space of the node that draws it.
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Pixel color = Pixel::white();
};

/// Four corners in order around the edge.
using Quad = std::array<Vertex, 4>;

/// What triangles are painted with.
struct Material {
    /// Null is plain white.
    Texture* texture = nullptr;
    /// Null is the texture times the vertex colour.
    ProgramState* programState = nullptr;
    BlendFunc blend;
};

/// The corners of a box, anticlockwise from its origin.
constexpr std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {box.origin, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}};
}

/// `box`, showing `texCoords` of a texture. The default shows an image upright.
constexpr Quad makeQuad(const Rect& box, Pixel color, const Rect& texCoords = {{0, 1}, {1, -1}}) {
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {cornersOf(box)[i], cornersOf(texCoords)[i], color};
    return quad;
}

}  // namespace vantry
