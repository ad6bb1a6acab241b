// How the scroll view follows a finger, on itself or on one of its children.

#include "book/menu/PLXScrollView.h"
#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/scene/Director.h"

namespace vantry {
namespace {

constexpr float childFocusCancelInches = 7.0f / 160;
constexpr std::size_t gatheredMoves = 5;
/// Movements that took this long are no flick: the finger paused before it lifted.
constexpr float slowestFlickSeconds = 0.5f;

}  // namespace

bool PLXScrollView::onTouchBegan(Touch* touch, Event* event) {
    const bool hit = Layout::onTouchBegan(touch, event);
    // While touches are being intercepted the press is left to onChildPressed(), which leads to
    // the same handler.
    if (hit && !isIntercepting()) handlePressLogic(touch);
    return hit;
}

bool PLXScrollView::isDrag(Vec2 travel) const {
    if (settings.direction == Direction::none) return false;
    const float points = flatten(travel).length();
    // Measured in inches so that the finger's travel counts alike on every screen: at scale 2 and
    // 320 DPI, 8 points are 0.05 inch and make a drag, while 6 points are 0.0375 and do not.
    return points * Director::instance().getView().getScale() / Device::getDPI() > childFocusCancelInches;
}

std::optional<Vec2> PLXScrollView::movementInside(const Touch& touch) const {
    // A movement with either end outside the view is dropped whole, for scrolling as well as for
    // the speed.
    if (!contains(touch.getLocation()) || !contains(touch.getPreviousLocation())) return std::nullopt;
    return convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(touch.getPreviousLocation());
}

void PLXScrollView::handlePressLogic(Touch*) {
    autoScroll.running = false;
    // The first movement is timed from the press; without this its duration would reach back to
    // the previous touch.
    drag.lastMoveTime = Clock::milliseconds();
    drag.moves.clear();
}

void PLXScrollView::handleMoveLogic(Touch* touch) {
    if (const auto delta = movementInside(*touch)) {
        scrollChildren(*delta);
        gatherTouchMove(*delta);
    }
}

void PLXScrollView::handleReleaseLogic(Touch* touch) {
    if (const auto delta = movementInside(*touch)) gatherTouchMove(*delta);
    // There is only one automatic scroll at a time, so springing back takes precedence over
    // gliding. The last movement was gathered for its speed but does not scroll the content.
    if (startBounceBackIfNeeded() || !settings.inertia) return;
    if (const Vec2 velocity = calculateTouchMoveVelocity(); velocity != Vec2{}) startInertiaScroll(velocity);
}

void PLXScrollView::scrollChildren(Vec2 delta) {
    Vec2 move = delta * settings.dragMultiplier;
    if (settings.bounce) {
        const Vec2 outside = getHowMuchOutOfBoundary();
        // Beyond a limit the content follows at half the pace, separately on each axis: a drag of
        // 10 moves it 5.
        move = move * Vec2{outside.x == 0 ? 1 : 0.5f, outside.y == 0 ? 1 : 0.5f};
    } else {
        // Without bounce the excess is taken off beforehand: with 4 points of room, a move of 10
        // is corrected by -6.
        move += getHowMuchOutOfBoundary(move);
    }
    const Size view = getContentSize();
    // Worked out before the move, since listeners called during it may shift the content again.
    Rect reached = shiftedContent();
    reached.origin += move;

    moveInnerContainer(move, false);
    if (move != Vec2{}) dispatchEvent(EventType::scrolling);
    if (move.y > 0 && reached.minY() >= 0) dispatchEvent(EventType::scrollToBottom);
    if (move.y < 0 && reached.maxY() <= view.height) dispatchEvent(EventType::scrollToTop);
    if (move.x > 0 && reached.minX() >= 0) dispatchEvent(EventType::scrollToLeft);
    if (move.x < 0 && reached.maxX() <= view.width) dispatchEvent(EventType::scrollToRight);
}

void PLXScrollView::gatherTouchMove(Vec2 delta) {
    if (drag.moves.size() == gatheredMoves) drag.moves.erase(drag.moves.begin());
    const std::int64_t now = Clock::milliseconds();
    // The exchange yields the time since the previous movement and starts the next interval in one
    // step.
    drag.moves.push_back({delta, (now - std::exchange(drag.lastMoveTime, now)) / 1000.0f});
}

Vec2 PLXScrollView::calculateTouchMoveVelocity() const {
    Vec2 displacement;
    float seconds = 0;
    for (const Drag::Move& move : drag.moves) {
        displacement += move.displacement;
        seconds += move.seconds;
    }
    // Five movements of 12 points in 0.016 s each give 60 / 0.08 = 750 points a second. A zero
    // result tells the release not to glide, and also covers the case with no time to divide by.
    return seconds == 0 || seconds >= slowestFlickSeconds ? Vec2{} : displacement / seconds;
}

}  // namespace vantry
