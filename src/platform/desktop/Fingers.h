#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/desktop/Alerts.h"
#include "platform/input/EventDispatcher.h"

namespace vantry {

/// Turns the window's pointers into touches as a phone reports them: numbered from 0, with one move a frame.
/// While an alert shows, new ones go to it and not to the book. Points are design points.
class Fingers {
public:
    /// Whatever the window system tells its pointers apart by.
    using Pointer = std::int64_t;

    explicit Fingers(Alerts& alerts) : alerts(alerts) {}

    void press(Pointer pointer, Vec2 point);
    void move(Pointer pointer, Vec2 point);
    void release(Pointer pointer, Vec2 point);
    /// Due once a frame.
    void deliverMoves();
    void cancelAll();

private:
    struct Contact {
        std::optional<Pointer> pointer;
        std::optional<Vec2> movedTo;
        std::optional<Java::AlertButton> pressedButton;
    };
    static constexpr int mostFingers = 10;

    /// The first free one for no pointer.
    Contact* find(std::optional<Pointer> pointer);
    int idOf(const Contact& contact) const { return static_cast<int>(&contact - contacts.data()); }

    Alerts& alerts;
    std::array<Contact, mostFingers> contacts;
};

}  // namespace vantry
