/*
 * Runs two independent chains on one child, one for skew and one for opacity, each calling itself
 * anew with a fresh random time and target.
 */
#include "book/views/chapter3/View_chapter3_P13_shadow.h"

#include "book/runtime/Require.h"
#include "platform/action/Actions.h"
#include "platform/base/Random.h"

namespace vantry {
namespace {

float flickerTime() {
    return randomBetween(0.05f, 0.1f);
}

}  // namespace

void View_chapter3_P13_shadow::onEnter() {
    Node::onEnter();
    shadow = require(this, "shadow");
    skewX();
    opacity();
}

void View_chapter3_P13_shadow::skewX() {
    const float seconds = flickerTime();
    // after() starts once the skew is done, so with seconds at 0.08 a round takes 0.16 s: half
    // moving, half still.
    shadow->runAction(sequence(skewTo(seconds, {randomUnit(), 0}), after(seconds, [this] { skewX(); })));
}

void View_chapter3_P13_shadow::opacity() {
    const float seconds = flickerTime();
    const auto level = static_cast<std::uint8_t>(64 + static_cast<int>(36 * randomUnit()));
    shadow->runAction(sequence(fadeTo(seconds, level), after(seconds, [this] { opacity(); })));
}

}  // namespace vantry
