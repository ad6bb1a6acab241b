#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/CallList.h"
#include "platform/input/Touch.h"

namespace vantry {

class Node;

enum class TouchPhase { began, moved, ended, cancelled };

/// Where a finger is, in design points.
struct Finger {
    int id;
    Vec2 location;
};

/// Brings touches and custom events to their listeners: fixed priorities below 0, then nodes from the
/// top-most drawn, then fixed priorities above 0.
class EventDispatcher {
    struct Listener;
    struct Unsubscribe {
        void operator()(Listener* listener) const;
    };

public:
    /// A listener that belongs to no node. It listens until this is reset or destroyed.
    using Subscription = std::unique_ptr<Listener, Unsubscribe>;

    static EventDispatcher& instance();

    [[nodiscard]] Subscription listen(int priority, TouchListener handlers);
    [[nodiscard]] Subscription listen(int priority, std::string_view eventName,
                                      std::function<void()> handler);
    /// Nodes reach these through their own operations.
    void listen(Node& node, TouchListener handlers);
    void listenToAllTouches(Node& node, MultiTouchListener handlers);
    void forget(const Node& node);

    void dispatch(std::string_view eventName);
    /// Fingers that are not down are ignored unless they begin; one that begins twice is cancelled first.
    void dispatch(TouchPhase phase, std::span<const Finger> fingers);
    void dispatch(TouchPhase phase, Finger finger) { dispatch(phase, {&finger, 1}); }

    void cancelTouches();
    /// Disabling cancels the fingers that are down.
    void setTouchesEnabled(bool enabled);

private:
    struct CustomListener {
        std::string eventName;
        std::function<void()> handler;
    };

    struct Listener {
        Node* node;
        int priority;
        std::variant<TouchListener, MultiTouchListener, CustomListener> handlers;
        std::vector<const Touch*> claimed{};
        bool removed = false;
    };

    struct FingerDown {
        RefPtr<Touch> touch;
        bool swallowed = false;
    };

    template <class Handlers, class Visitor>
    void forEachListener(const Event& event, Visitor visit);
    void deliverOneByOne(TouchPhase phase, Touch& touch, Event& event);
    void deliverAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches);
    FingerDown* findFinger(int id);
    void lift(const Touch& touch);

    CallList<Listener> listeners;
    std::vector<FingerDown> fingersDown;
    bool touchesEnabled = true;
};

using Subscription = EventDispatcher::Subscription;

}  // namespace vantry
