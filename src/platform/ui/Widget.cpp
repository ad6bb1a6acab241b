/*
 * Turns touches into presses and clicks, and copies widgets with what they hold. A touch that is
 * taken sets the highlight, goes outwards to the surrounding widgets and then to the callback; the
 * highlight at its end decides between `ended` and `cancelled`. A container can withdraw the press
 * meanwhile, and it then stays withdrawn until the next touch. Enabling and visibility are looked
 * up along the ancestors for each new touch, not stored.
 */
#include "platform/ui/Widget.h"

namespace vantry::ui {
namespace {

// Skips ancestors that are no widgets, and gives null when there is none up to the root.
Widget* widgetAround(const Node& node) {
    Node* parent = node.getParent();
    auto* widget = dynamic_cast<Widget*>(parent);
    return widget || !parent ? widget : widgetAround(*parent);
}

bool isShown(const Node* node) {
    return !node || (node->isVisible() && isShown(node->getParent()));
}

}  // namespace

bool Widget::init() {
    TouchListener listener = touchHandlersOf(this);
    listener.swallows = true;
    addTouchListener(std::move(listener));
    return true;
}

void Widget::setEnabled(bool newEnabled) {
    enabled = newEnabled;
    // Before the hook, so that a button disabled in mid-press is not drawn swollen.
    if (!enabled) withdrawPress();
    onStateChanged();
}

void Widget::setHighlighted(bool newHighlighted) {
    if (std::exchange(highlighted, newHighlighted) != newHighlighted) onStateChanged();
}

void Widget::withdrawPress() {
    pressWithdrawn = true;
    setHighlighted(false);
}

void Widget::setContentSize(Size size) {
    Node::setContentSize(size);
    onSizeChanged();
}

bool Widget::contains(Vec2 worldPoint) const {
    return Rect{{}, getContentSize()}.contains(convertToNodeSpace(worldPoint));
}

bool Widget::takesTouchAt(Vec2 worldPoint) const {
    if (!touchEnabled || !isShown(this) || !contains(worldPoint)) return false;
    // Starts with the widget itself. `touchEnabled` is not asked of the ancestors, so a container
    // that takes no touches still lets those inside take theirs.
    for (const Widget* widget = this; widget; widget = widgetAround(*widget)) {
        if (!widget->enabled || !widget->exposes(worldPoint)) return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!takesTouchAt(touch->getLocation())) return false;
    pressWithdrawn = false;
    setHighlighted(true);
    propagate(TouchPhase::began, touch);
    notifyTouchCallback(TouchPhase::began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    // Sliding off and back on restores the highlight, unless the press was withdrawn.
    setHighlighted(!pressWithdrawn && contains(touch->getLocation()));
    propagate(TouchPhase::moved, touch);
    notifyTouchCallback(TouchPhase::moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    // First, because a container that hears of it may still withdraw the press and so turn the
    // click into `cancelled`.
    propagate(TouchPhase::ended, touch);
    const bool clicked = highlighted;
    setHighlighted(false);
    notifyTouchCallback(clicked ? TouchPhase::ended : TouchPhase::cancelled);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    propagate(TouchPhase::cancelled, touch);
    setHighlighted(false);
    notifyTouchCallback(TouchPhase::cancelled);
}

void Widget::recordTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::began) touchBeganPosition = touch.getLocation();
}

void Widget::propagate(TouchPhase phase, Touch* touch) {
    recordTouch(phase, *touch);
    // The call by class name passes over this object's own override and starts with the widget
    // around it.
    if (propagatesTouches) Widget::interceptTouchEvent(phase, this, touch);
}

void Widget::interceptTouchEvent(TouchPhase phase, Widget* child, Touch* touch) {
    // Holds a reference, so that the widget survives its own handler.
    if (const RefPtr<Widget> around = widgetAround(*this)) around->interceptTouchEvent(phase, child, touch);
}

// Callbacks are called through copies, because one may replace itself.

void Widget::notifyTouchCallback(TouchPhase phase) {
    if (const TouchCallback callback = touchCallback) callback(this, phase);
}

void Widget::notifyGenericCallback(int event) {
    if (const GenericCallback callback = genericCallback) callback(this, event);
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    // The order matters: a text takes its size from its string in the second step, and a layout
    // has its type before the children come in, so that it arranges them.
    copy->copyProperties(*this);
    copy->copySpecialProperties(*this);
    copy->copyChildren(*this);
    return copy;
}

void Widget::copyProperties(const Widget& source) {
    setName(source.getName());
    setTag(source.getTag());
    setLocalZOrder(source.getLocalZOrder());
    setPosition(source.getPosition());
    setScale(source.getScaleX(), source.getScaleY());
    setRotation(source.getRotation());
    setAnchorPoint(source.getAnchorPoint());
    setContentSize(source.getContentSize());
    setVisible(source.isVisible());
    setColor(source.getColor());
    setOpacity(source.getOpacity());
    setCascading(source.isCascading());
    setEnabled(source.enabled);
    touchEnabled = source.touchEnabled;
    propagatesTouches = source.propagatesTouches;
    touchCallback = source.touchCallback;
    genericCallback = source.genericCallback;
}

void Widget::copyChildren(const Widget& source) {
    for (const auto& child : source.getChildren()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child.get())) addChild(widget->clone());
    }
}

}  // namespace vantry::ui
