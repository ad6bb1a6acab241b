#pragma once

#include "platform/scene/Node.h"

namespace vantry {

/// How many cells a grid has.
struct GridSize {
    int columns = 1;
    int rows = 1;
};

/// A container whose picture the actions of GridActions.h bend, as if it were printed on a sheet that
/// covers the screen. The sheet keeps the shape an action leaves it in until `stopGrid`.
class GridNode : public Node {
public:
    static GridNode* create() { return make<GridNode>(); }

    bool isBent() const { return !points.empty(); }

private:
    std::vector<Vec2> points;
};

}  // namespace vantry
