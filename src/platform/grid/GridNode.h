#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Node.h"

namespace vantry {

/// How many cells a grid has.
struct GridSize {
    int columns = 1;
    int rows = 1;

    constexpr bool operator==(const GridSize&) const = default;
};

/// How a point of a grid leaves its place: along the screen, and towards the reader.
struct GridShift {
    Vec2 along;
    float height = 0;
};

/// A container whose picture the actions of GridActions.h bend, as if it were printed on a sheet that
/// covers the screen. The sheet keeps the shape an action leaves it in until `stopGrid`.
class GridNode : public Node {
public:
    static GridNode* create() { return make<GridNode>(); }

    /// Shifts each point of the screen at which cells meet. The border stays, so that no gap opens there.
    void bend(GridSize newCells, const std::function<GridShift(Vec2 point)>& shiftAt);
    void flatten() { bent = false; }
    bool isBent() const { return bent; }

    void visit(Renderer& renderer, const Transform& parentTransform) override;

private:
    void divide(GridSize newCells);
    std::uint16_t indexOf(int column, int row) const;

    bool bent = false;
    GridSize cells{0, 0};
    /// In fractions of the view, which inside a render texture is not the screen.
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    Snapshot picture;
};

}  // namespace vantry
