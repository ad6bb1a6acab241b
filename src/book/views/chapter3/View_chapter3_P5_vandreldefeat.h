#pragma once

#include "book/views/ElementView.h"

namespace vantry {

/// Vandrel sinks under a shock while a finger is down anywhere. When it lifts, the shock runs backwards to
/// the beginning ("inicio").
class View_chapter3_P5_vandreldefeat : public ElementView {
public:
    PLX_SCENE_CLASS(View_chapter3_P5_vandreldefeat)

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override { onTouchEnded(touch, event); }

private:
    /// Unlike other figures he waits first, and a touch can call the blink off.
    void blinkLater();
    void sink();
    void rewind(float dt);

    /// Null unless the shock is running, in either direction.
    TrackEntry shockEntry;
    bool rewinding = false;
    /// How far the shock had come when the finger was last down.
    float savedTime = 0;
};
using View_chapter3_P5_vandreldefeatReader = Reader<View_chapter3_P5_vandreldefeat>;

}  // namespace vantry
