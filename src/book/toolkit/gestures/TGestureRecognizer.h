#pragma once

#include "book/toolkit/gestures/TGesture.h"
#include "platform/input/Touch.h"

namespace vantry {

/// Turns the touches that its owner forwards into gestures for a handler. Settings count from the next event.
class TGestureRecognizer : public Ref {
public:
    /// Back to the default settings, with no handler and no gesture seen.
    virtual bool init();

    bool isTapEnabled() const { return settings.tapEnabled; }
    void setTapEnabled(bool on) { settings.tapEnabled = on; }
    bool isDoubleTapEnabled() const { return settings.doubleTapEnabled; }
    void setDoubleTapEnabled(bool on) { settings.doubleTapEnabled = on; }
    bool isLongPressEnabled() const { return settings.longPressEnabled; }
    void setLongPressEnabled(bool on) { settings.longPressEnabled = on; }
    bool isPanEnabled() const { return settings.panEnabled; }
    void setPanEnabled(bool on) { settings.panEnabled = on; }
    bool isPinchEnabled() const { return settings.pinchEnabled; }
    void setPinchEnabled(bool on) { settings.pinchEnabled = on; }
    /// Only kept: the simple recogniser always reports rotations.
    bool isRotationEnabled() const { return settings.rotationEnabled; }
    void setRotationEnabled(bool on) { settings.rotationEnabled = on; }
    bool isSwipeEnabled() const { return settings.swipeEnabled; }
    void setSwipeEnabled(bool on) { settings.swipeEnabled = on; }

    /// The longest single move, along each axis, that leaves a tap possible.
    Vec2 getTapFingerMoveTolerance() const { return settings.tapFingerMoveTolerance; }
    void setTapFingerMoveTolerance(Vec2 step) { settings.tapFingerMoveTolerance = step; }
    /// A tap is shorter than this.
    float getTapThreshold() const { return settings.tapThreshold; }
    void setTapThreshold(float seconds) { settings.tapThreshold = seconds; }
    /// The taps of a double tap are closer together than this.
    float getDoubleTapInterval() const { return settings.doubleTapInterval; }
    void setDoubleTapInterval(float seconds) { settings.doubleTapInterval = seconds; }
    float getLongPressThreshold() const { return settings.longPressThreshold; }
    void setLongPressThreshold(float seconds) { settings.longPressThreshold = seconds; }
    /// Whether a single tap is held back for as long as it could become a double one.
    bool getTapRequiresDoubleTapRecognitionToFail() const {
        return settings.tapRequiresDoubleTapRecognitionToFail;
    }
    void setTapRequiresDoubleTapRecognitionToFail(bool on) {
        settings.tapRequiresDoubleTapRecognitionToFail = on;
    }
    /// Only kept.
    float getRotationFingersDistanceChangeTolerance() const {
        return settings.rotationFingersDistanceChangeTolerance;
    }
    void setRotationFingersDistanceChangeTolerance(float fraction) {
        settings.rotationFingersDistanceChangeTolerance = fraction;
    }
    /// The relative change of distance that makes a pinch.
    float getPinchFingersDistanceChangeTolerance() const {
        return settings.pinchFingersDistanceChangeTolerance;
    }
    void setPinchFingersDistanceChangeTolerance(float fraction) {
        settings.pinchFingersDistanceChangeTolerance = fraction;
    }
    /// A swipe is shorter than this.
    float getSwipeThreshold() const { return settings.swipeThreshold; }
    void setSwipeThreshold(float seconds) { settings.swipeThreshold = seconds; }

    /// -1 until a gesture of the kind has been fired.
    int getLastTapID() const { return ids.lastTapID; }
    int getLastLongPressID() const { return ids.lastLongPressID; }
    int getLastPanID() const { return ids.lastPanID; }
    int getLastPinchID() const { return ids.lastPinchID; }
    int getLastRotationID() const { return ids.lastRotationID; }
    int getLastSwipeID() const { return ids.lastSwipeID; }

    TGestureHandler* getGestureHandler() const { return gestureHandler; }
    void setGestureHandler(TGestureHandler* handler) { gestureHandler = handler; }

    virtual bool onTouchBegan(Touch* touch, Event* event) = 0;
    virtual void onTouchMoved(Touch* touch, Event* event) = 0;
    virtual void onTouchEnded(Touch* touch, Event* event) = 0;
    virtual void onTouchCancelled(Touch* touch, Event* event) = 0;

protected:
    void fireTapEvent(TGestureTap* gesture);
    void fireLongPressEvent(TGestureLongPress* gesture);
    void firePanEvent(TGesturePan* gesture);
    void firePinchEvent(TGesturePinch* gesture);
    void fireRotationEvent(TGestureRotation* gesture);
    void fireSwipeEvent(TGestureSwipe* gesture);

private:
    struct Settings {
        bool tapEnabled = true;
        bool doubleTapEnabled = true;
        bool longPressEnabled = true;
        bool panEnabled = true;
        bool pinchEnabled = true;
        bool rotationEnabled = true;
        bool swipeEnabled = true;
        Vec2 tapFingerMoveTolerance{10, 10};
        float tapThreshold = 1.0f;
        float doubleTapInterval = 0.3f;
        float longPressThreshold = 1.0f;
        bool tapRequiresDoubleTapRecognitionToFail = true;
        float rotationFingersDistanceChangeTolerance = 0.5f;
        float pinchFingersDistanceChangeTolerance = 0.1f;
        float swipeThreshold = 0.3f;
    };

    struct LastIDs {
        int lastTapID = -1;
        int lastLongPressID = -1;
        int lastPanID = -1;
        int lastPinchID = -1;
        int lastRotationID = -1;
        int lastSwipeID = -1;
    };

    Settings settings;
    LastIDs ids;
    TGestureHandler* gestureHandler = nullptr;
};

}  // namespace vantry
