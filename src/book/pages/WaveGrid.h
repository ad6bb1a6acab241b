#pragma once

#include <initializer_list>

#include "platform/action/Actions.h"
#include "platform/grid/GridActions.h"

namespace vantry {

/// Moves the nodes, in this order, into a sheet that waves for ever, and lays it over `parent`'s children.
/// The shorter the `period` in seconds, the quicker the waves.
inline void addWaveGrid(Node* parent, std::initializer_list<Node*> nodes, float period) {
    constexpr GridSize cells{5, 5};
    constexpr int waveCount = 18;
    constexpr float amplitude = 15;

    auto* grid = make<GridNode>();
    for (Node* node : nodes) node->moveToParent(grid);
    grid->runAction(repeatForever(waves(period, cells, waveCount, amplitude)));
    parent->addChild(grid);
}

}  // namespace vantry
