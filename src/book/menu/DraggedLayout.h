#pragma once

#include "platform/ui/Layout.h"

namespace vantry {

/// What the scroll view and the page view share: a clipped layout whose content a finger drags, whether that
/// finger came down on the layout itself or on a widget inside it.
class DraggedLayout : public ui::Layout {
public:
    bool init() override;
    void onEnter() override;

    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    virtual void handleMoveLogic(Touch* touch) = 0;
    virtual void handleReleaseLogic(Touch* touch) = 0;
    virtual void onChildPressed(Touch* /*touch*/) {}
    /// Whether a finger that has come this far from where it pressed a child is dragging the content.
    virtual bool isDrag(Vec2 travel) const = 0;

    /// While following a child's touch, the layout ignores touches of its own.
    bool isIntercepting() const { return intercepting; }
    void interceptTouchEvent(TouchPhase phase, Widget* child, Touch* touch) override;

private:
    void endOwnTouch(Touch* touch);

    bool intercepting = false;
};

}  // namespace vantry
