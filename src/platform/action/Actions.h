#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/action/Action.h"
#include "platform/base/Geometry.h"

/// The ready-made actions, written to be read in the order they play:
///
///     door->runAction(sequence(delay(1.7f), easeInOut(fadeIn(2)), call([this] { open(); })));
///
/// Each takes its starting values when it starts, and runs on one node at a time.
namespace vantry {

Action* delay(float seconds);
Action* call(std::function<void()> function);
/// A delay, then a call.
Action* after(float seconds, std::function<void()> function);
/// Removes the node from its parent, with clean-up.
Action* removeSelf();

/// Moves stack: two that run on one node add up.
Action* moveTo(float seconds, Vec2 destination);
Action* moveBy(float seconds, Vec2 displacement);
/// Along the cubic Bézier curve that starts where the node is.
Action* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 destination);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
/// Takes the short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* skewTo(float seconds, Vec2 degrees);
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);

/// t^rate, t^(1/rate), and the symmetric join of the first with its mirror image.
Action* easeIn(Action* action, float rate = 2);
Action* easeOut(Action* action, float rate = 2);
Action* easeInOut(Action* action, float rate = 2);

/// One after another; each step starts when it is reached.
Action* sequence(const std::vector<Action*>& steps);
Action* sequence(std::derived_from<Action> auto*... steps) {
    return sequence(std::vector<Action*>{steps...});
}

/// All at once; over when the longest is.
Action* spawn(const std::vector<Action*>& actions);
Action* spawn(std::derived_from<Action> auto*... actions) {
    return spawn(std::vector<Action*>{actions...});
}

Action* repeatForever(Action* action);

}  // namespace vantry
