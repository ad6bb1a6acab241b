/*
 * Lets a finger lift the whole element by its first child, up to 200 points, and sinks it back to
 * 0 on release.
 */
#include "book/views/chapter1/View_chapter1_P20_paginas.h"

#include <algorithm>

namespace vantry {
namespace {

constexpr float highest = 200;
/// In points per second.
constexpr float sinkingSpeed = 200;

}  // namespace

void View_chapter1_P20_paginas::onEnter() {
    ElementView::onEnter();
    stack = requireChildAt(this, 0);
}

bool View_chapter1_P20_paginas::onTouchBegan(Touch* touch, Event*) {
    if (hits(touch, stack)) {
        dragging = true;
        // Stops a sinking still under way, which would otherwise pull against the finger.
        stopAllActions();
    }
    return true;
}

void View_chapter1_P20_paginas::onTouchMoved(Touch* touch, Event*) {
    if (dragging) setPositionY(std::clamp(getPositionY() + touch->getDelta().y, 0.0f, highest));
}

void View_chapter1_P20_paginas::onTouchEnded(Touch*, Event*) {
    if (std::exchange(dragging, false)) {
        // The time follows the height: from 150 points it takes 0.75 seconds.
        runAction(easeInOut(moveTo(getPositionY() / sinkingSpeed, {getPositionX(), 0})));
    }
}

}  // namespace vantry
