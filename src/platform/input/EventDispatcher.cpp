/*
 * Delivers touches and named events to listeners kept in one list. Each delivery goes through one
 * walk, which picks the listeners of the fitting kind, sorts them and skips those that are gone or
 * inactive. A touch is offered to the single-touch listeners first, and what they leave goes to
 * the multi-touch listeners as a group. The fingers that are down and the claims on them link the
 * phases of a touch, and both are cleared after its last one.
 */
#include "platform/input/EventDispatcher.h"

#include <algorithm>

#include "platform/base/Immortal.h"
#include "platform/scene/Node.h"

namespace vantry {
namespace {

/// The handler of any phase after the first.
const auto& laterHandler(const auto& handlers, TouchPhase phase) {
    // Callers deal with `began` themselves, since here it would end up at `cancelled`.
    if (phase == TouchPhase::moved) return handlers.moved;
    return phase == TouchPhase::ended ? handlers.ended : handlers.cancelled;
}

}  // namespace

EventDispatcher& EventDispatcher::instance() {
    static Immortal<EventDispatcher> dispatcher;
    return *dispatcher;
}

void EventDispatcher::Unsubscribe::operator()(Listener* listener) const {
    // Marked before it is removed, so that a walk already under way, which holds a pointer to it,
    // passes it over.
    listener->removed = true;
    instance().listeners.remove(*listener);
}

Subscription EventDispatcher::listen(int priority, TouchListener handlers) {
    // The subscription keeps the address of the list's entry, so an entry must not move while it
    // is listed.
    return Subscription(&listeners.add({nullptr, priority, std::move(handlers)}));
}

Subscription EventDispatcher::listen(int priority, std::string_view eventName,
                                     std::function<void()> handler) {
    return Subscription(
        &listeners.add({nullptr, priority, CustomListener{std::string(eventName), std::move(handler)}}));
}

void EventDispatcher::listen(Node& node, TouchListener handlers) {
    listeners.add({&node, 0, std::move(handlers)});
}

void EventDispatcher::listenToAllTouches(Node& node, MultiTouchListener handlers) {
    listeners.add({&node, 0, std::move(handlers)});
}

// Marks the node's listeners as well as removing them, for the sake of a walk that is under way.
void EventDispatcher::forget(const Node& node) {
    listeners.removeIf([&](Listener& listener) { return listener.removed = listener.node == &node; });
}

// Works on pointers collected beforehand, so handlers may add and remove listeners meanwhile. One
// added during the walk is not called for this event. The entries have to be kept until the end
// because `order` still points to them.
template <class Handlers, class Visitor>
void EventDispatcher::forEachListener(const Event& event, Visitor visit) {
    listeners.keepEntriesDuring([&] {
        std::vector<Listener*> order;
        listeners.forEach([&](Listener& listener) {
            if (std::holds_alternative<Handlers>(listener.handlers)) order.push_back(&listener);
        });
        // Two nodes compare by drawing order, other pairs by priority. Nodes have priority 0, so
        // -1 comes before them and 1 after. Equals keep their order in the list.
        std::ranges::stable_sort(order, [](const Listener* a, const Listener* b) {
            return a->node && b->node ? a->node->isDrawnAbove(*b->node) : a->priority < b->priority;
        });

        for (Listener* listener : order) {
            if (event.isStopped()) return;
            if (listener->removed) continue;
            // Holds the node while its handler runs, as the handler may drop the last other
            // reference to it.
            const RefPtr<Node> node = listener->node;
            if (!node || node->isActive()) visit(*listener, std::get<Handlers>(listener->handlers));
        }
    });
}

void EventDispatcher::dispatch(std::string_view eventName) {
    // The handlers do not get this event, so a custom listener cannot stop the ones after it.
    forEachListener<CustomListener>(Event(), [&](Listener&, const CustomListener& custom) {
        if (custom.eventName == eventName) custom.handler();
    });
}

void EventDispatcher::dispatch(TouchPhase phase, std::span<const Finger> fingers) {
    // Cancelling still passes, because `setTouchesEnabled` clears the flag before it cancels the
    // fingers.
    if (!touchesEnabled && phase != TouchPhase::cancelled) return;

    std::vector<RefPtr<Touch>> touches;
    for (const Finger& finger : fingers) {
        if (phase == TouchPhase::began) {
            // Does nothing unless the finger is still down. Then the old touch is cancelled and
            // lifted before a new one takes its id.
            dispatch(TouchPhase::cancelled, finger);
            fingersDown.push_back({makeRef<Touch>(finger.id, finger.location)});
        }
        if (const FingerDown* down = findFinger(finger.id)) {
            // For a finger that has just begun this sets the same place again, so its delta is 0.
            down->touch->moveTo(finger.location);
            touches.push_back(down->touch);
        }
    }

    std::vector<Touch*> unclaimed;
    for (const auto& touch : touches) {
        Event event;
        deliverOneByOne(phase, *touch, event);
        // Looked up again because a handler may have cancelled the touch. A swallowed touch stays
        // away from the group in its later phases too, while a stopped event counts for this phase
        // only.
        const FingerDown* down = findFinger(touch->getId());
        if (down && !down->swallowed && !event.isStopped()) unclaimed.push_back(touch);
    }
    if (!unclaimed.empty()) deliverAllAtOnce(phase, unclaimed);

    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) {
        // Comes last, since delivering the final phase still needs the claims and the fingers.
        for (const auto& touch : touches) lift(*touch);
    }
}

void EventDispatcher::deliverOneByOne(TouchPhase phase, Touch& touch, Event& event) {
    forEachListener<TouchListener>(event, [&](Listener& listener, const TouchListener& handlers) {
        if (phase != TouchPhase::began) {
            const auto& handler = laterHandler(handlers, phase);
            // Only a listener that claimed the touch when it began hears the rest of it.
            if (handler && std::ranges::count(listener.claimed, &touch) > 0) handler(&touch, &event);
            return;
        }
        if (!handlers.began || !handlers.began(&touch, &event)) return;
        FingerDown* down = findFinger(touch.getId());
        // The handler may itself have had the touch cancelled, for instance by disabling touches.
        // A claim recorded now would never be cleared.
        if (!down) return;
        listener.claimed.push_back(&touch);
        // A claim that does not swallow lets later listeners claim too, and the last claim
        // decides. One that swallows stops the event, so nothing after it can reset the flag.
        down->swallowed = handlers.swallows;
        if (handlers.swallows) event.stopPropagation();
    });
}

void EventDispatcher::deliverAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches) {
    // One event serves the whole group, so stopping it withholds all these touches from the
    // remaining listeners.
    Event event;
    forEachListener<MultiTouchListener>(event, [&](Listener&, const MultiTouchListener& handlers) {
        const auto& handler = phase == TouchPhase::began ? handlers.began : laterHandler(handlers, phase);
        if (handler) handler(touches, &event);
    });
}

// The pointer is good only until `fingersDown` changes, so look the finger up again after calling
// a handler.
EventDispatcher::FingerDown* EventDispatcher::findFinger(int id) {
    const auto found =
        std::ranges::find(fingersDown, id, [](const FingerDown& down) { return down.touch->getId(); });
    return found == fingersDown.end() ? nullptr : &*found;
}

void EventDispatcher::lift(const Touch& touch) {
    // Claims are bare addresses. One left behind could match a later touch that is created at the
    // same address.
    listeners.forEach([&](Listener& listener) { std::erase(listener.claimed, &touch); });
    std::erase_if(fingersDown, [&](const FingerDown& down) { return down.touch == &touch; });
}

void EventDispatcher::cancelTouches() {
    // Copied first, because the dispatch removes entries from `fingersDown`.
    std::vector<Finger> fingers;
    for (const FingerDown& down : fingersDown)
        fingers.push_back({down.touch->getId(), down.touch->getLocation()});
    dispatch(TouchPhase::cancelled, fingers);
}

void EventDispatcher::setTouchesEnabled(bool enabled) {
    // Set before cancelling, so that a touch begun by one of the cancel handlers is already
    // ignored.
    touchesEnabled = enabled;
    if (!enabled) cancelTouches();
}

}  // namespace vantry
