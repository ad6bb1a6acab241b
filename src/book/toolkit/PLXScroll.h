#pragma once

#include <cstdint>

#include "platform/scene/WeakNode.h"

namespace vantry {

/// Drags one node within bounds, and lets it glide on after the finger. It is no part of the scene: a page
/// points it at a node, then hands it the touches and the frames.
class PLXScroll {
public:
    static PLXScroll* sharedPLXScroll();

    /// An axis whose bounds are both 0 is off. A running glide goes on, with the new target.
    void initScroll(float minX, float maxX, float minY, float maxY, float speed, Node* node);

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    /// Ends the drag without a glide.
    void onTouchCancelled(Touch* touch, Event* event);
    void update(float dt);
    void stopGliding() { inertiaOn = false; }

private:
    /// The bounds, the finger's speed and the glide along one axis.
    class Axis {
    public:
        void setBounds(float lowest, float highest);
        /// These two return where `position` goes.
        float drag(float position, float delta, float finger);
        float glide(float position, float dt, float speedFactor);

        bool hasSample() const { return sample.start != 0; }
        void release(float finger);
        bool isStopped() const { return stopped; }
        bool isSpent() const { return spent; }

    private:
        /// The last stretch of the finger's movement.
        struct Sample {
            float firstDelta = 0;
            /// 0 while there is no sample.
            float start = 0;
            std::int64_t milliseconds = 0;
        };

        bool isOn() const { return min != 0 || max != 0; }
        float bounded(float position) const { return position < min ? min : std::min(position, max); }
        bool restartsSample(float delta) const;

        float min = 0;
        float max = 0;
        Sample sample;

        float direction = -1;
        float speed = 0;
        /// How far the glide may still go.
        float budget = 0;
        bool stopped = false;
        bool spent = false;
    };

    Axis horizontal;
    Axis vertical;
    bool inertiaOn = false;
    float speedFactor = 0;
    WeakNode target;
};

}  // namespace vantry
