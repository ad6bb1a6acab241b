#pragma once

#include "platform/action/Action.h"
#include "platform/grid/GridNode.h"

/// The actions that bend a `GridNode`. Lengths are design points on the screen.
namespace vantry {

/// Rings that spread from a centre. Hold it in a `RefPtr` to change its amplitude, also after its end.
class Ripple : public Action {
public:
    Ripple(float seconds, GridSize cells, Vec2 center, float radius, int waveCount, float amplitude);

    float getAmplitude() const { return amplitude; }
    void setAmplitude(float height) { amplitude = height; }

    void update(float progress) override;

private:
    GridSize cells;
    Vec2 center;
    float radius;
    int waveCount;
    float amplitude;
};

Ripple* ripple(float seconds, GridSize cells, Vec2 center, float radius, int waveCount, float amplitude);
/// `waveCount` swells roll across the sheet. It ends as it began, so it can be repeated.
Action* waves(float seconds, GridSize cells, int waveCount, float amplitude);
/// Every frame, each point jumps up to `range` from its place, in depth too.
Action* shaky(float seconds, GridSize cells, float range);
/// Makes the sheet flat again.
Action* stopGrid();

}  // namespace vantry
