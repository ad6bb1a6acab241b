/*
 * Follows one touch at a time and decides at its end whether it was a quick sideways swipe. The
 * first touch is tracked until it is forgotten, and others are ignored meanwhile. A swipe asks the
 * current page for a turn, then runs the callback if there is one.
 */
#include "book/runtime/PLXSwipe.h"

#include "book/runtime/PLXPage.h"
#include "platform/base/Clock.h"
#include "platform/base/Immortal.h"

namespace vantry {
namespace {

// With a visible width of 1000, a swipe must cover more than 400 on a tablet and 500 on a phone.
constexpr PerDevice<float> shortestSwipe{.tablet = 0.4f, .phone = 0.5f};  // of the visible width
constexpr double longestSwipeMilliseconds = 500;

}  // namespace

PLXSwipe* PLXSwipe::sharedPLXSwipe() {
    static Immortal<PLXSwipe> swipe;
    return swipe.get();
}

PLXSwipe::PLXSwipe() : threshold(visibleSize().width * shortestSwipe) {}

void PLXSwipe::resetProperties() {
    trackedTouch = nullptr;
    onSwipeDetected = nullptr;
}

bool PLXSwipe::onTouchBegan(Touch* touch, Event*) {
    if (!trackedTouch) {
        trackedTouch = touch;
        startTime = static_cast<double>(Clock::milliseconds());
    }
    return true;
}

void PLXSwipe::onTouchMoved(Touch* touch, Event*) {
    if (touch == trackedTouch) lastDeltaX = touch->getDelta().x;
}

void PLXSwipe::onTouchEnded(Touch* touch, Event*) {
    if (touch == trackedTouch && isSwipe(*touch)) {
        if (PLXPage* page = PLXPage::current()) {
            // The last move sets the direction, not the whole path: a finger moving right at the
            // end turns back.
            page->requestTurn(lastDeltaX > 0 ? Direction::back : Direction::forward);
        }
        if (onSwipeDetected) onSwipeDetected();
    }
    forget(touch);
}

void PLXSwipe::forget(const Touch* touch) {
    if (touch == trackedTouch) trackedTouch = nullptr;
}

bool PLXSwipe::isSwipe(const Touch& touch) const {
    const float distance = std::abs(touch.getStartLocation().x - touch.getLocation().x);
    const double duration = static_cast<double>(Clock::milliseconds()) - startTime;
    // A last move with no sideways part gives no direction to turn in, so it is no swipe.
    return duration < longestSwipeMilliseconds && lastDeltaX != 0 && distance > threshold;
}

}  // namespace vantry
