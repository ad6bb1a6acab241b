#pragma once

#include "book/toolkit/gestures/TGestureRecognizer.h"
#include "platform/scene/Node.h"

namespace vantry {

/// Recognises gestures of the first two fingers that come down, and ignores any other.
class TSimpleGestureRecognizer : public TGestureRecognizer {
public:
    TSimpleGestureRecognizer() { timers->onEnter(); }
    ~TSimpleGestureRecognizer() override { timers->onExit(); }
    bool init() override;

    /// Always false: claiming the touch is up to the owner.
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    static double getCurrentTime();

private:
    struct TrackedFinger {
        static TrackedFinger landing(Touch* touch);
        bool is(const Touch* other) const { return touch && touch->getId() == other->getId(); }
        void moveTo(Vec2 point);

        /// Null while the finger is up.
        RefPtr<Touch> touch;
        /// Where it came down. Each two-finger step brings the first finger's up to date.
        Vec2 reference;
        Vec2 previous;
        Vec2 current;
        bool moved = false;
    };

    void beginFirst(Touch* touch);
    void moveFirst(const Touch* touch);
    void endAlone(const Touch* touch);

    bool couldBeTap() const { return (isTapEnabled() || isDoubleTapEnabled()) && tapPossible; }
    RefPtr<TGestureTap> makeTap(int clicks) const;
    bool follows(const TGestureTap& earlierTap) const;
    void recognizeTap();
    void fireOrDeferSingleTap(TGestureTap* tap, bool isDouble);
    void recognizeSwipe();
    void recognizePan();
    void recognizePinch();
    void recognizeRotation();

    void onLongPressActivate(float dt);
    void onTapActivate(float dt);

    /// Only nodes can schedule. This one is in no scene, so its calls come whatever happens to the owner's.
    RefPtr<Node> timers = makeRef<Node>();

    TrackedFinger first;
    TrackedFinger second;
    double startTime = 0;
    double endTime = 0;

    /// The last single tap, which the next may make a double one.
    RefPtr<TGestureTap> pendingTap;
    double pendingTapTime = 0;
    bool tapPossible = false;
    bool tapScheduled = false;
    bool longPressScheduled = false;

    RefPtr<TGesturePan> currentPan;
    RefPtr<TGesturePinch> currentPinch;
    RefPtr<TGestureRotation> currentRotation;
};

}  // namespace vantry
