/*
 * Maps window pointers to a fixed set of contacts whose array positions serve as the touch ids. A
 * press goes either to the alert or to the dispatcher; moves are held back until deliverMoves()
 * sends them together. A release frees its contact and may answer the alert.
 */
#include "platform/desktop/Fingers.h"

namespace vantry {

Fingers::Contact* Fingers::find(std::optional<Pointer> pointer) {
    // A free contact has no pointer, so searching for nullopt finds the lowest free id.
    const auto found = std::ranges::find(contacts, pointer, &Contact::pointer);
    return found != contacts.end() ? &*found : nullptr;
}

void Fingers::press(Pointer pointer, Vec2 point) {
    // A pointer pressed again without a release keeps its id. With all ten contacts taken, a new
    // one is ignored.
    Contact* contact = find(pointer) ? find(pointer) : find(std::nullopt);
    if (!contact) return;
    *contact = {pointer};
    if (const AlertView* alert = alerts.getView()) {
        contact->pressedButton = alert->buttonAt(point);
    } else {
        EventDispatcher::instance().dispatch(TouchPhase::began, {idOf(*contact), point});
    }
}

// The dispatcher ignores the moves and the end of a finger that began on an alert.
void Fingers::move(Pointer pointer, Vec2 point) {
    if (Contact* contact = find(pointer)) contact->movedTo = point;
}

void Fingers::release(Pointer pointer, Vec2 point) {
    Contact* contact = find(pointer);
    if (!contact) return;
    // Pending moves go out first, while the contact still holds its point, so that the end is the
    // last thing reported.
    deliverMoves();
    // Clearing the contact doesn't change its id, which comes from its address.
    const auto button = std::exchange(*contact, {}).pressedButton;
    EventDispatcher::instance().dispatch(TouchPhase::ended, {idOf(*contact), point});
    // The button counts only if the finger also lifts on it; sliding off cancels the press.
    if (button && !alerts.isEmpty() && alerts.getView()->buttonAt(point) == button) alerts.answer(*button);
}

void Fingers::deliverMoves() {
    std::array<Finger, mostFingers> moved{};
    std::size_t count = 0;
    for (Contact& contact : contacts) {
        if (const auto point = std::exchange(contact.movedTo, {})) moved[count++] = {idOf(contact), *point};
    }
    if (count > 0) EventDispatcher::instance().dispatch(TouchPhase::moved, std::span(moved).first(count));
}

void Fingers::cancelAll() {
    contacts = {};
    EventDispatcher::instance().cancelTouches();
}

}  // namespace vantry
