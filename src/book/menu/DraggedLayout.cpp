/*
 * Turns touches into calls of handleMoveLogic() and handleReleaseLogic(), which a subclass
 * supplies. They arrive through the layout's own touch handlers, or through interceptTouchEvent()
 * when the finger pressed a child, and the shared `intercepting` flag keeps the two routes from
 * both acting on one drag.
 */
#include "book/menu/DraggedLayout.h"

namespace vantry {

bool DraggedLayout::init() {
    setClippingEnabled(true);
    setTouchEnabled(true);
    return Layout::init();
}

void DraggedLayout::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void DraggedLayout::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    if (!intercepting) handleMoveLogic(touch);
}

void DraggedLayout::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    endOwnTouch(touch);
}

void DraggedLayout::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    endOwnTouch(touch);
}

void DraggedLayout::endOwnTouch(Touch* touch) {
    if (!intercepting) handleReleaseLogic(touch);
    intercepting = false;
}

void DraggedLayout::interceptTouchEvent(TouchPhase phase, Widget* child, Touch* touch) {
    if (!isTouchEnabled()) return Layout::interceptTouchEvent(phase, child, touch);
    recordTouch(phase, *touch);
    if (phase == TouchPhase::began) {
        intercepting = true;
        onChildPressed(touch);
    } else if (phase != TouchPhase::moved) {
        // The flag falls only afterwards, so isIntercepting() is still true inside the release
        // logic.
        handleReleaseLogic(touch);
        intercepting = false;
    } else if (isDrag(touch->getLocation() - child->getTouchBeganPosition())) {
        // Once the finger is dragging, the child must not take its release for a tap.
        child->withdrawPress();
        handleMoveLogic(touch);
    }
}

}  // namespace vantry
