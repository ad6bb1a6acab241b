/*
 * Gives its target a new random offset on each update, and takes the last one back first.
 */
#include "book/toolkit/FShake.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace vantry {

FShake* FShake::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

FShake* FShake::actionWithDuration(float duration, float strengthX, float strengthY) {
    FShake* shake = make<FShake>();
    shake->initWithDuration(duration, strengthX, strengthY);
    return shake;
}

bool FShake::initWithDuration(float duration, float strengthX, float strengthY) {
    setDuration(std::max(duration, 0.0f));
    strength = {strengthX, strengthY};
    return true;
}

void FShake::update(float) {
    setOffset({fgRangeRand(-strength.x, strength.x), fgRangeRand(-strength.y, strength.y)});
}

// A zero offset only takes the last one back, so movement from elsewhere is kept.
void FShake::stop() {
    setOffset({});
    Action::stop();
}

void FShake::setOffset(Vec2 offset) {
    // Taking off the last offset lets other actions move the node meanwhile. Shaken by 3 from 100
    // to 103, then moved to 110, it goes to 105 for an offset of -2.
    getTarget()->setPosition(getTarget()->getPosition() - lastOffset + offset);
    lastOffset = offset;
}

}  // namespace vantry
