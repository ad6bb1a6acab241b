#pragma once

#include <functional>

#include "platform/scene/Node.h"

namespace vantry {

/// A child that hears the touches on its parent's bounding box, so that any node can be a button. It swallows
/// none, but a callback may stop the event.
class PLXTouch : public Node {
public:
    using Callback = std::function<void(Touch*, Event*)>;

    static PLXTouch* create(Node* target) { return make<PLXTouch>(target); }
    explicit PLXTouch(Node* target) : target(target) {}
    bool init() override;

    void setOnTouchBeganEventListener(Callback callback) { touchBeganListener = std::move(callback); }
    /// For the moves on the target of a touch that began there.
    void setOnTouchMovedEventListener(Callback callback) { touchMovedListener = std::move(callback); }
    void removeOnTouchMovedEventListener() { touchMovedListener = nullptr; }
    /// For a touch that began on the target, wherever it ends.
    void setOnTouchEndedEventListener(Callback callback) { touchEndedListener = std::move(callback); }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);

private:
    bool hits(const Touch* touch) const;

    Node* target;
    Callback touchBeganListener;
    Callback touchMovedListener;
    Callback touchEndedListener;
};

/// Makes nodes touchable.
class PLXGestures {
public:
    /// The helper becomes a child of `target`.
    static PLXTouch* createTouch(Node* target);
};

}  // namespace vantry
