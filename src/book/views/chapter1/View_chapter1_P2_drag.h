#pragma once

#include "book/views/ElementView.h"
#include "platform/input/EventDispatcher.h"

namespace vantry {

/// A thing in the drawer, which a finger pushes about within a box. The thing is the element's first child.
class View_chapter1_P2_drag : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter1_P2_drag)

    void onEnter() override;
    void onExitTransitionDidStart() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch*, Event*) override { dragging = false; }
    void onTouchCancelled(Touch*, Event*) override { dragging = false; }

private:
    /// The listener has to wait for the child, whose name gives its priority.
    void listenForTouches() override {}

    Subscription listener;
    Node* target = nullptr;
    bool dragging = false;
    Vec2 lowest;
    Vec2 highest;
};
using View_chapter1_P2_dragReader = Reader<View_chapter1_P2_drag>;

}  // namespace vantry
