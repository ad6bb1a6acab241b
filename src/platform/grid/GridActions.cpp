/*
 * Bends a grid node over time. On each update an action gives the grid a function from a point's
 * flat place to its shift, computed from the progress or from random numbers. No shape is carried
 * from one update to the next, so skipped frames do no harm. An action finds its grid through its
 * target at each update.
 */
#include "platform/grid/GridActions.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace vantry {
namespace {

// Phases below are counted in turns, and this makes radians of them.
constexpr float fullTurn = toRadians(360);

// Returns null when the target is another kind of node, so callers have to check before they bend.
GridNode* gridOf(const Action& action) {
    auto* grid = dynamic_cast<GridNode*>(action.getTarget());
    verify(grid, "a grid action runs on a node that is no grid");
    return grid;
}

class Waves : public Action {
public:
    Waves(float seconds, GridSize cells, int waveCount, float amplitude)
        : Action(seconds), cells(cells), waveCount(waveCount), amplitude(amplitude) {}

    void update(float progress) override {
        constexpr float wavelength = 640;
        GridNode* grid = gridOf(*this);
        if (!grid) return;
        grid->bend(cells, [&](Vec2 point) {
            // The height depends on x + y, so the crests lie diagonally. With 2 waves and x + y =
            // 160 the phase starts at 0.25 turns, a crest, and ends at 2.25, the same height. That
            // holds because `waveCount` is whole.
            const float phase = progress * waveCount + (point.x + point.y) / wavelength;
            return GridShift{.height = amplitude * std::sin(phase * fullTurn)};
        });
    }

private:
    GridSize cells;
    int waveCount;
    float amplitude;
};

class Shaky : public Action {
public:
    Shaky(float seconds, GridSize cells, float range) : Action(seconds), cells(cells), range(range) {}

    void update(float) override {
        GridNode* grid = gridOf(*this);
        // Three independent draws for each point, measured from its flat place, so the jumps do
        // not add up over time.
        if (grid) grid->bend(cells, [this](Vec2) { return GridShift{{jump(), jump()}, jump()}; });
    }

private:
    float jump() const { return randomBetween(-range, range); }

    GridSize cells;
    float range;
};

// Takes no time: the update only drops the bend and ignores the progress.
class StopGrid : public Action {
public:
    StopGrid() : Action(0) {}

    void update(float) override {
        if (GridNode* grid = gridOf(*this)) grid->flatten();
    }
};

}  // namespace

Ripple::Ripple(float seconds, GridSize cells, Vec2 center, float radius, int waveCount, float amplitude)
    : Action(seconds),
      cells(cells),
      center(center),
      radius(radius),
      waveCount(waveCount),
      amplitude(amplitude) {}

void Ripple::update(float progress) {
    constexpr float ringsInRadius = 2;
    GridNode* grid = gridOf(*this);
    if (!grid) return;
    grid->bend(cells, [&](Vec2 point) {
        const float reach = point.distance(center) / radius;
        // Written as a negation so that NaN also counts as outside, as for a radius of 0 at the
        // centre itself.
        if (!(reach < 1)) return GridShift{};
        const float phase = progress * waveCount - reach * ringsInRadius;
        // The height fades to 0 at the radius, so the ripple meets the flat sheet without a step.
        // The minus in the phase drives the rings outwards. With 3 waves, progress 0.25 and reach
        // 0.25, the phase is 0.75 - 0.5 = 0.25 turns, which gives 0.75 of the amplitude.
        return GridShift{.height = amplitude * (1 - reach) * std::sin(phase * fullTurn)};
    });
}

// Returns the concrete type, unlike the other factories, so that the caller can reach
// `setAmplitude`.
Ripple* ripple(float seconds, GridSize cells, Vec2 center, float radius, int waveCount, float amplitude) {
    return make<Ripple>(seconds, cells, center, radius, waveCount, amplitude);
}

Action* waves(float seconds, GridSize cells, int waveCount, float amplitude) {
    return make<Waves>(seconds, cells, waveCount, amplitude);
}

Action* shaky(float seconds, GridSize cells, float range) {
    return make<Shaky>(seconds, cells, range);
}

Action* stopGrid() {
    return make<StopGrid>();
}

}  // namespace vantry
