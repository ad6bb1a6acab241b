/*
 * Sorts the touches of up to two fingers into taps, long presses, pans, pinches, rotations and
 * swipes. A landing finger takes the first free slot; a lone first finger feeds the pan, and once
 * both fingers have moved, each step feeds the pinch and then the rotation. Lifting the first
 * finger with no second one down decides between tap and swipe. Long presses and held-back single
 * taps come from timers, whose callbacks check the state again because it may have changed
 * meanwhile.
 */
#include "book/toolkit/gestures/TSimpleGestureRecognizer.h"

#include <limits>

#include "platform/base/Clock.h"

namespace vantry {
namespace {

constexpr float doubleTapReach = 20;

// The id follows the last one fired, so -1 gives 0, and it restarts at 0 after the largest int
// instead of overflowing. Two gestures made before either is fired share an id.
template <class Gesture>
RefPtr<Gesture> nextGesture(int lastID, Vec2 location) {
    RefPtr<Gesture> gesture = makeRef<Gesture>();
    gesture->setID(lastID < std::numeric_limits<int>::max() ? lastID + 1 : 0);
    gesture->setLocation(location);
    return gesture;
}

/// In degrees, from -180 to 180; 0 when either has no direction.
float clockwiseAngle(Vec2 from, Vec2 to) {
    if (from == Vec2{} || to == Vec2{}) return 0;
    // With y pointing up, from (0, 1) to (1, 0) gives atan2(1, 0), a turn of 90.
    return toDegrees(std::atan2(to.x * from.y - to.y * from.x, to.x * from.x + to.y * from.y));
}

}  // namespace

auto TSimpleGestureRecognizer::TrackedFinger::landing(Touch* touch) -> TrackedFinger {
    const Vec2 point = touch->getLocation();
    return {.touch = touch, .reference = point, .previous = point, .current = point};
}

void TSimpleGestureRecognizer::TrackedFinger::moveTo(Vec2 point) {
    moved = true;
    previous = std::exchange(current, point);
}

bool TSimpleGestureRecognizer::init() {
    if (!TGestureRecognizer::init()) return false;
    first = second = {};
    pendingTap = nullptr;
    currentPan = nullptr;
    currentPinch = nullptr;
    currentRotation = nullptr;
    return true;
}

double TSimpleGestureRecognizer::getCurrentTime() {
    return Clock::seconds();
}

bool TSimpleGestureRecognizer::onTouchBegan(Touch* touch, Event*) {
    if (!first.touch) {
        beginFirst(touch);
    } else if (!second.touch) {
        second = TrackedFinger::landing(touch);
    }
    return false;
}

void TSimpleGestureRecognizer::onTouchMoved(Touch* touch, Event*) {
    if (first.is(touch)) {
        moveFirst(touch);
    } else if (second.is(touch)) {
        second.moveTo(touch->getLocation());
    } else {
        return;
    }
    if (first.touch && second.touch && first.moved && second.moved) {
        // The pinch measures from the first finger's old reference, so it must run before that
        // catches up; the rotation needs the new one.
        recognizePinch();
        first.reference = first.current;
        recognizeRotation();
    }
}

void TSimpleGestureRecognizer::onTouchEnded(Touch* touch, Event*) {
    if (first.is(touch)) {
        if (!second.touch) endAlone(touch);
        first.touch = nullptr;
        currentPan = nullptr;
    } else if (second.is(touch)) {
        second.touch = nullptr;
    } else {
        return;
    }
    currentPinch = nullptr;
    currentRotation = nullptr;
}

void TSimpleGestureRecognizer::onTouchCancelled(Touch* touch, Event*) {
    if (first.is(touch)) first.touch = nullptr;
    if (second.is(touch)) second.touch = nullptr;
}

void TSimpleGestureRecognizer::beginFirst(Touch* touch) {
    first = TrackedFinger::landing(touch);
    startTime = endTime = getCurrentTime();
    tapPossible = true;
    longPressScheduled = isLongPressEnabled() && !second.touch;
    if (longPressScheduled) {
        timers->scheduleOnce("longPress", getLongPressThreshold(),
                             [this](float dt) { onLongPressActivate(dt); });
    }
}

void TSimpleGestureRecognizer::moveFirst(const Touch* touch) {
    first.moveTo(touch->getLocation());
    const Vec2 step = touch->getDelta();
    const Vec2 tolerance = getTapFingerMoveTolerance();
    // Once false, this stays so until the next landing, as couldBeTap() then skips the test. Each
    // step is judged alone: with a tolerance of 10, one step of 11 rules a tap out, but many steps
    // of 3 do not.
    if (couldBeTap()) tapPossible = std::abs(step.x) <= tolerance.x && std::abs(step.y) <= tolerance.y;
    if (isPanEnabled() && !second.touch) recognizePan();
}

void TSimpleGestureRecognizer::endAlone(const Touch* touch) {
    longPressScheduled = false;
    first.current = touch->getLocation();
    endTime = getCurrentTime();
    if (couldBeTap()) {
        recognizeTap();
    } else if (isSwipeEnabled()) {
        recognizeSwipe();
    }
}

RefPtr<TGestureTap> TSimpleGestureRecognizer::makeTap(int clicks) const {
    auto tap = nextGesture<TGestureTap>(getLastTapID(), first.reference);
    tap->setNumClicks(clicks);
    return tap;
}

// The time runs from the earlier tap's lift to this landing: with an interval of 0.3, a lift at
// 5.0 and a landing at 5.25 make a pair, however late the second lift.
bool TSimpleGestureRecognizer::follows(const TGestureTap& earlierTap) const {
    return startTime - pendingTapTime < getDoubleTapInterval() &&
           earlierTap.getLocation().distance(first.reference) < doubleTapReach;
}

void TSimpleGestureRecognizer::recognizeTap() {
    // Taken out before the length test, so a slow press breaks the chain, and a third tap after a
    // double one starts afresh.
    const RefPtr<TGestureTap> earlierTap = std::exchange(pendingTap, nullptr);
    if (endTime - startTime >= getTapThreshold()) return;

    const RefPtr<TGestureTap> tap = makeTap(1);
    const bool isDouble = isDoubleTapEnabled() && earlierTap && follows(*earlierTap);
    // The single tap goes out first, so that makeTap(2) takes the id after it. When single taps
    // are not held back, a double tap reports 1, 1 and then 2 clicks, with three ids in a row.
    if (isTapEnabled()) fireOrDeferSingleTap(tap, isDouble);
    if (isDouble) {
        // Leaves a timer that is still waiting with nothing to report.
        tapScheduled = false;
        fireTapEvent(makeTap(2));
    } else if (isDoubleTapEnabled()) {
        pendingTap = tap;
        pendingTapTime = endTime;
    }
}

void TSimpleGestureRecognizer::fireOrDeferSingleTap(TGestureTap* tap, bool isDouble) {
    if (!isDoubleTapEnabled() || !getTapRequiresDoubleTapRecognitionToFail()) {
        tapScheduled = false;
        fireTapEvent(tap);
    } else if (!isDouble) {
        timers->scheduleOnce("tap", getDoubleTapInterval(), [this](float dt) { onTapActivate(dt); });
        tapScheduled = true;
    }
}

void TSimpleGestureRecognizer::recognizeSwipe() {
    const double duration = endTime - startTime;
    if (duration >= getSwipeThreshold()) return;
    const auto swipe = nextGesture<TGestureSwipe>(getLastSwipeID(), first.reference);
    swipe->setEndLocation(first.current);
    swipe->setDuration(static_cast<float>(duration));
    fireSwipeEvent(swipe);
}

void TSimpleGestureRecognizer::recognizePan() {
    // One object serves the whole pan, so a handler that keeps it sees the later values.
    if (!currentPan) currentPan = nextGesture<TGesturePan>(getLastPanID(), first.current);
    currentPan->setLocation(first.current);
    currentPan->setTranslation(first.current - first.previous);
    firePanEvent(currentPan);
}

void TSimpleGestureRecognizer::recognizePinch() {
    const float before = first.reference.distance(second.reference);
    const float now = first.current.distance(second.current);
    // Two fingers on one point have no distance to compare with.
    if (!isPinchEnabled() || before == 0 || now == 0) return;
    // From 100 points apart, closing to 90 gives 0.11, which passes the default tolerance of 0.1
    // and fires a scale of 0.9; opening to 110 gives 0.09 and does not.
    if (std::abs(before / now - 1) <= getPinchFingersDistanceChangeTolerance()) return;

    if (!currentPinch) {
        currentPinch =
            nextGesture<TGesturePinch>(getLastPinchID(), lerp(first.reference, second.reference, 0.5f));
    }
    currentPinch->setScale(now / before);
    firePinchEvent(currentPinch);
}

void TSimpleGestureRecognizer::recognizeRotation() {
    // The centre stays at the midpoint found on the first step. The angle runs from the second
    // finger's landing point, so it is the whole turn so far and not the last step.
    if (!currentRotation) {
        currentRotation =
            nextGesture<TGestureRotation>(getLastRotationID(), lerp(first.reference, second.reference, 0.5f));
    }
    // The first finger's reference has just caught up with it, so only the second can have turned.
    const Vec2 centre = currentRotation->getLocation();
    currentRotation->setRotation(clockwiseAngle(second.reference - centre, second.current - centre));
    fireRotationEvent(currentRotation);
}

void TSimpleGestureRecognizer::onLongPressActivate(float) {
    // The timer can go off after the finger has lifted or moved. Even a small move rules the press
    // out, whatever the tap tolerance.
    if (!longPressScheduled || !first.touch || first.moved) return;
    const auto press = nextGesture<TGestureLongPress>(getLastLongPressID(), first.reference);
    press->setThreshold(getLongPressThreshold());
    fireLongPressEvent(press);
}

void TSimpleGestureRecognizer::onTapActivate(float) {
    if (tapScheduled && pendingTap) fireTapEvent(pendingTap);
}

}  // namespace vantry
