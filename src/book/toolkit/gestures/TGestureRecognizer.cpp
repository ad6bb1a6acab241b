/*
 * Keeps the settings, the handler and the last ids that concrete recognisers share. A subclass
 * builds a gesture and passes it to the matching fire method, which stores its id and then calls
 * the handler, if one is set. The id is stored first, so a handler that asks for the last id
 * already gets that of the gesture in hand.
 */
#include "book/toolkit/gestures/TGestureRecognizer.h"

namespace vantry {

bool TGestureRecognizer::init() {
    settings = {};
    ids = {};
    gestureHandler = nullptr;
    return true;
}

void TGestureRecognizer::fireTapEvent(TGestureTap* gesture) {
    ids.lastTapID = gesture->getID();
    if (gestureHandler) gestureHandler->onGestureTap(gesture);
}

void TGestureRecognizer::fireLongPressEvent(TGestureLongPress* gesture) {
    ids.lastLongPressID = gesture->getID();
    if (gestureHandler) gestureHandler->onGestureLongPress(gesture);
}

void TGestureRecognizer::firePanEvent(TGesturePan* gesture) {
    ids.lastPanID = gesture->getID();
    if (gestureHandler) gestureHandler->onGesturePan(gesture);
}

void TGestureRecognizer::firePinchEvent(TGesturePinch* gesture) {
    ids.lastPinchID = gesture->getID();
    if (gestureHandler) gestureHandler->onGesturePinch(gesture);
}

void TGestureRecognizer::fireRotationEvent(TGestureRotation* gesture) {
    ids.lastRotationID = gesture->getID();
    if (gestureHandler) gestureHandler->onGestureRotation(gesture);
}

void TGestureRecognizer::fireSwipeEvent(TGestureSwipe* gesture) {
    ids.lastSwipeID = gesture->getID();
    if (gestureHandler) gestureHandler->onGestureSwipe(gesture);
}

}  // namespace vantry
