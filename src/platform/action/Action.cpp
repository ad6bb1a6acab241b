/*
 * Turns elapsed seconds into progress: 1.5 s of 2 gives 0.75, and reaching the duration gives
 * exactly 1.
 */
#include "platform/action/Action.h"

#include "platform/action/Timing.h"

namespace vantry {

void Action::start(Node& node) {
    target = &node;
    elapsed = 0;
}

bool Action::advance(float dt) {
    elapsed += dt;
    const bool over = hasReached(elapsed, duration);
    update(over ? 1 : static_cast<float>(elapsed / duration));
    return over;
}

}  // namespace vantry
