#pragma once

#include <functional>
#include <string>

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Node.h"

namespace vantry::ui {

/// A node that can be pressed. It swallows the touches it takes, and shows them to the widgets around it.
class Widget : public Node {
public:
    /// A press that is lifted off the widget, or taken over by a container, ends as `cancelled`.
    using TouchCallback = std::function<void(Widget* sender, TouchPhase phase)>;
    /// Hears the events of any kind of widget by their numbers.
    using GenericCallback = std::function<void(Widget* sender, int event)>;

    bool init() override;
    virtual std::string getDescription() const { return "Widget"; }

    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }
    void setGenericCallback(GenericCallback callback) { genericCallback = std::move(callback); }

    /// Off at first, except for buttons.
    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool takesTouches) { touchEnabled = takesTouches; }
    /// A disabled widget takes no touches, nor do the widgets inside it.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool newEnabled);
    /// Whether the widgets around this one get to intercept its touches.
    void setPropagatesTouches(bool propagates) { propagatesTouches = propagates; }

    /// Whether lifting the finger now would be a click.
    bool isHighlighted() const { return highlighted; }
    /// Takes the highlight away for the rest of the touch.
    void withdrawPress();

    Vec2 getTouchBeganPosition() const { return touchBeganPosition; }
    bool contains(Vec2 worldPoint) const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void setContentSize(Size size) override;

    /// An autoreleased copy, with copies of the children that are widgets.
    Widget* clone() const;

protected:
    /// Sees each event of a touch that `child`, a widget somewhere inside, has taken. This passes it
    /// outwards.
    virtual void interceptTouchEvent(TouchPhase phase, Widget* child, Touch* touch);
    void recordTouch(TouchPhase phase, const Touch& touch);
    void notifyGenericCallback(int event);

    virtual void onSizeChanged() {}
    /// When the widget is enabled, disabled, highlighted or released.
    virtual void onStateChanged() {}
    /// Whether the widgets inside can be touched at that point.
    virtual bool exposes(Vec2 /*worldPoint*/) const { return true; }

    virtual Widget* createCloneInstance() const = 0;
    /// `source` is of the same class as this.
    virtual void copySpecialProperties(const Widget& source) = 0;
    virtual void copyChildren(const Widget& source);

private:
    bool takesTouchAt(Vec2 worldPoint) const;
    void setHighlighted(bool newHighlighted);
    void propagate(TouchPhase phase, Touch* touch);
    void notifyTouchCallback(TouchPhase phase);
    void copyProperties(const Widget& source);

    TouchCallback touchCallback;
    GenericCallback genericCallback;
    Vec2 touchBeganPosition;
    bool enabled = true;
    bool touchEnabled = false;
    bool propagatesTouches = true;
    bool highlighted = false;
    bool pressWithdrawn = false;
};

}  // namespace vantry::ui
