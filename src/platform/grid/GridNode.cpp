/*
 * Draws a container's picture on a mesh of triangles that can be pulled out of shape. Bending
 * builds the mesh when the number of cells changes and then moves its inner points. Drawing takes
 * a snapshot of the children and stretches it over the mesh, or draws the children directly while
 * the sheet is flat.
 */
#include "platform/grid/GridNode.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

namespace vantry {
namespace {

/// So that 16 bits can number the points.
constexpr int mostCellsASide = 100;

/// The eye is a screen's height away and somewhat low, so that a swell shows even at the screen's centre.
Vec2 project(Vec2 point, GridShift shift, Size screen) {
    // Height pushes a point away from the eye. On a screen of 800 by 600 the eye is at (400, 150),
    // so the centre (400, 300) raised by 60 moves up by 150 * 0.1 = 15.
    const Vec2 eye{screen.width / 2, screen.height / 4};
    return point + shift.along + (point - eye) * (shift.height / screen.height);
}

}  // namespace

void GridNode::bend(GridSize newCells, const std::function<GridShift(Vec2)>& shiftAt) {
    divide({std::clamp(newCells.columns, 1, mostCellsASide), std::clamp(newCells.rows, 1, mostCellsASide)});
    bent = true;

    const Size screen = visibleSize();
    // Only inner points are visited, so a grid with a single row or column does not bend at all.
    for (int row = 1; row < cells.rows; ++row) {
        for (int column = 1; column < cells.columns; ++column) {
            Vertex& vertex = vertices[indexOf(column, row)];
            // The texture coordinate keeps the point's flat place, so each bend starts from there
            // and not from the last shape.
            const Vec2 point = vertex.texCoord * screen.toVec2();
            const Vec2 seen = project(point, shiftAt(point), screen);
            vertex.position = {seen.x / screen.width, seen.y / screen.height};
        }
    }
}

void GridNode::divide(GridSize newCells) {
    // The mesh is kept between updates of the same size. The initial size of 0 by 0 differs from
    // every clamped one, so the first bend builds it.
    if (cells == newCells) return;
    cells = newCells;
    vertices.clear();
    indices.clear();
    for (int row = 0; row <= cells.rows; ++row) {
        for (int column = 0; column <= cells.columns; ++column) {
            const Vec2 place{static_cast<float>(column) / cells.columns,
                             static_cast<float>(row) / cells.rows};
            vertices.push_back({place, place});
            // Each point with neighbours to the left and below closes one cell, made of two
            // triangles that share the diagonal from `low` to `high`. A grid of 2 by 1 has 6
            // points and 12 indices.
            if (row == 0 || column == 0) continue;
            const std::uint16_t low = indexOf(column - 1, row - 1);
            const std::uint16_t high = indexOf(column, row);
            indices.insert(indices.end(),
                           {low, indexOf(column, row - 1), high, low, high, indexOf(column - 1, row)});
        }
    }
}

std::uint16_t GridNode::indexOf(int column, int row) const {
    // Must match the order in which `divide` adds the points, row by row. The largest grid ends at
    // 100 * 101 + 100 = 10200.
    return static_cast<std::uint16_t>(row * (cells.columns + 1) + column);
}

void GridNode::visit(Renderer& renderer, const Transform& parentTransform) {
    const auto drawFlat = [&] { Node::visit(renderer, parentTransform); };
    if (!bent || !isVisible()) return drawFlat();

    const Size view = renderer.getViewSize();
    // The snapshot already contains the parent's transform, so the mesh is only scaled from
    // fractions to the view.
    renderer.drawTriangles({picture.take(renderer, drawFlat)}, vertices, indices,
                           {{view.width, 0}, {0, view.height}});
}

}  // namespace vantry
