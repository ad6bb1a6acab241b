#include "book/toolkit/FShake.h"

#include "platform/scene/Node.h"

namespace vantry {

FShake* FShake::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

FShake* FShake::actionWithDuration(float duration, float strengthX, float strengthY) {
    return make<FShake>(duration, Vec2{strengthX, strengthY});
}

void FShake::update(float) {
    setOffset({fgRangeRand(-strength.x, strength.x), fgRangeRand(-strength.y, strength.y)});
}

void FShake::stop() {
    setOffset({});
    Action::stop();
}

void FShake::setOffset(Vec2 offset) {
    getTarget()->setPosition(getTarget()->getPosition() - lastOffset + offset);
    lastOffset = offset;
}

}  // namespace vantry
