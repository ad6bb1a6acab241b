#pragma once

#include "platform/action/Action.h"
#include "platform/base/Geometry.h"
#include "platform/base/Random.h"

namespace vantry {

inline float fgRangeRand(float min, float max) {
    return randomBetween(min, max);
}

/// Makes a node tremble around wherever it is, and leaves it where it would have been without.
class FShake : public Action {
public:
    /// A strength is the largest offset, in points.
    static FShake* actionWithDuration(float duration, float strength);
    static FShake* actionWithDuration(float duration, float strengthX, float strengthY);

    FShake() : Action(0) {}
    bool initWithDuration(float duration, float strengthX, float strengthY);
    FShake* clone() const { return actionWithDuration(getDuration(), strength.x, strength.y); }

    void update(float progress) override;
    void stop() override;

private:
    void setOffset(Vec2 offset);

    Vec2 strength;
    Vec2 lastOffset;
};

}  // namespace vantry
