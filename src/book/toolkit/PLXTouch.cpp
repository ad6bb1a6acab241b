/*
 * Lets callbacks hear the touches on another node through a helper that is added to it as a child.
 * `hits` decides whether a touch is taken at its beginning, and only a touch taken there goes on
 * to the move and end callbacks.
 */
#include "book/toolkit/PLXTouch.h"

namespace vantry {
namespace {

/// Calls a copy, because the callback may replace itself.
void notify(const PLXTouch::Callback& callback, Touch* touch, Event* event) {
    if (callback) PLXTouch::Callback{callback}(touch, event);
}

}  // namespace

PLXTouch* PLXGestures::createTouch(Node* target) {
    PLXTouch* helper = PLXTouch::create(target);
    target->addChild(helper);
    return helper;
}

bool PLXTouch::init() {
    if (!Node::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

bool PLXTouch::hits(const Touch* touch) const {
    // A bounding box is in the coordinates of the parent, so the point is converted to those;
    // without a parent it is used unconverted.
    const Node* space = target->getParent();
    const Vec2 point = touch->getLocation();
    return target->getBoundingBox().contains(space ? space->convertToNodeSpace(point) : point);
}

bool PLXTouch::onTouchBegan(Touch* touch, Event* event) {
    if (!hits(touch)) return false;
    notify(touchBeganListener, touch, event);
    return true;
}

void PLXTouch::onTouchMoved(Touch* touch, Event* event) {
    if (hits(touch)) notify(touchMovedListener, touch, event);
}

void PLXTouch::onTouchEnded(Touch* touch, Event* event) {
    notify(touchEndedListener, touch, event);
}

}  // namespace vantry
