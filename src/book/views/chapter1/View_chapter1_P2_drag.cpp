#include "book/views/chapter1/View_chapter1_P2_drag.h"

#include <algorithm>

namespace vantry {
namespace {

struct Piece {
    Vec2 lowest;
    PerDevice<Vec2> highest;
    /// Of pieces that overlap, the one with the lowest takes the touch.
    int priority;
};

/// The picture ("imagen") lies under the envelope ("sobre"), and both lie under anything else.
Piece pieceNamed(const std::string& name) {
    if (name == "imagen") return {{-600, 10}, {.tablet = {50, 150}, .phone = {50, 90}}, 4};
    if (name == "sobre") return {{-120, -250}, {.tablet = {550, 200}, .phone = {550, 200}}, 3};
    return {{-400, -110}, {.tablet = {200, 90}, .phone = {200, 30}}, 2};
}

}  // namespace

void View_chapter1_P2_drag::onEnter() {
    ElementView::onEnter();
    target = requireChildAt(this, 0);
    const Piece piece = pieceNamed(target->getName());
    lowest = piece.lowest;
    highest = piece.highest.get();
    listener = EventDispatcher::instance().listen(piece.priority, touchHandlersOf(this));
}

void View_chapter1_P2_drag::onExitTransitionDidStart() {
    ElementView::onExitTransitionDidStart();
    listener.reset();
}

bool View_chapter1_P2_drag::onTouchBegan(Touch* touch, Event* event) {
    // The menu pauses the element, but not a listener of fixed priority.
    if (isActive() && hits(touch, target)) {
        dragging = true;
        event->stopPropagation();
    }
    return true;
}

void View_chapter1_P2_drag::onTouchMoved(Touch* touch, Event*) {
    if (!dragging) return;
    const Vec2 wanted = target->getPosition() + touch->getDelta();
    target->setPosition(
        {std::clamp(wanted.x, lowest.x, highest.x), std::clamp(wanted.y, lowest.y, highest.y)});
}

}  // namespace vantry
