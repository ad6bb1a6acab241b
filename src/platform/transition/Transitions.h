#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Transition.h"

/// The ready-made transitions, for `Director::replaceScene`.
namespace vantry {

enum class Side { left, right };

/// The old scene fades into the colour, and the new one out of it.
Transition* fadeTransition(float seconds, Color through = Color::black());
Transition* crossFadeTransition(float seconds);
/// The new scene comes in from that side and pushes the old one out.
Transition* slideInTransition(float seconds, Side from);
/// The old scene curls away like a sheet of paper: to the left, or backwards to the right.
Transition* pageTurnTransition(float seconds, bool backwards);

}  // namespace vantry
