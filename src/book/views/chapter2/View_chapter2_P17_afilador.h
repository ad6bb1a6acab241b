#pragma once

#include "book/views/chapter2/StreetFigure.h"

namespace vantry {

/// The knife-grinder ("afilador"): he grinds for as long as a finger holds him, and one pass more.
class View_chapter2_P17_afilador : public StreetFigure {
public:
    PLX_SCENE_CLASS(View_chapter2_P17_afilador)

    void addedToParallax() override;
    void update(float dt) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override { onTouchEnded(touch, event); }

private:
    /// From the touch until the closing pass ends; the sound swells for as long.
    bool grinding = false;
    bool touchDown = false;
    FMOD::Channel channel;
    float volume = 0;
};
using View_chapter2_P17_afiladorReader = Reader<View_chapter2_P17_afilador>;

}  // namespace vantry
