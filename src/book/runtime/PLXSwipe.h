#pragma once

#include <functional>

#include "platform/input/Touch.h"

namespace vantry {

/// Tells a page-turning swipe from any other touch.
class PLXSwipe {
public:
    static PLXSwipe* sharedPLXSwipe();
    PLXSwipe();

    /// Forgets the tracked touch and the callback.
    void resetProperties();
    void setOnSwipeDetected(std::function<void()> callback) { onSwipeDetected = std::move(callback); }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    /// The touch is over, and is no swipe.
    void forget(const Touch* touch);

private:
    bool isSwipe(const Touch& touch) const;

    float threshold;
    RefPtr<Touch> trackedTouch;
    double startTime = 0;
    float lastDeltaX = 0;
    std::function<void()> onSwipeDetected;
};

}  // namespace vantry
