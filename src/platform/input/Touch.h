#pragma once

#include <functional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace vantry {

/// One finger: the same object, with the same id, from began to ended or cancelled. In design points.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location)
        : id(id), startLocation(location), previousLocation(location), location(location) {}

    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getDelta() const { return location - previousLocation; }

    void moveTo(Vec2 newLocation) { previousLocation = std::exchange(location, newLocation); }

private:
    int id;
    Vec2 startLocation;
    Vec2 previousLocation;
    Vec2 location;
};

/// One event on its way through the listeners.
class Event {
public:
    /// The listeners after this one do not get the event.
    void stopPropagation() { stopped = true; }
    bool isStopped() const { return stopped; }

private:
    bool stopped = false;
};

/// Hears touches one by one. Returning true from `began` claims the touch, whose other events then follow.
struct TouchListener {
    std::function<bool(Touch*, Event*)> began;
    std::function<void(Touch*, Event*)> moved;
    std::function<void(Touch*, Event*)> ended;
    std::function<void(Touch*, Event*)> cancelled;
    /// No later listener hears of a touch that this one claims.
    bool swallows = false;
};

/// Hears all touches of an event at once, after the one-by-one listeners, but for those that they swallowed.
struct MultiTouchListener {
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;

    Handler began;
    Handler moved;
    Handler ended;
    Handler cancelled;
};

/// A listener that calls `onTouchBegan` and whichever of `onTouchMoved`, `onTouchEnded` and
/// `onTouchCancelled` the object has.
template <class T>
TouchListener touchHandlersOf(T* object) {
    TouchListener listener{.began = std::bind_front(&T::onTouchBegan, object)};
    if constexpr (requires { &T::onTouchMoved; }) listener.moved = std::bind_front(&T::onTouchMoved, object);
    if constexpr (requires { &T::onTouchEnded; }) listener.ended = std::bind_front(&T::onTouchEnded, object);
    if constexpr (requires { &T::onTouchCancelled; }) {
        listener.cancelled = std::bind_front(&T::onTouchCancelled, object);
    }
    return listener;
}

}  // namespace vantry
