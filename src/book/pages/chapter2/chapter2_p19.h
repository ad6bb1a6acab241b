#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// A fight ("pelea") that is seen and heard while a finger is held on the page. Its blows shake the text.
class chapter2_p19 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p19)

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(Touch*, Event*) override;
    void onTouchEnded(Touch*, Event*) override;
    void onTouchCancelled(Touch* touch, Event* event) override { onTouchEnded(touch, event); }

    /// One blow after a pause, and more for as long as the finger stays.
    void randomShake();

private:
    void raiseFight(float dt);
    void lowerFight(float dt);
    void showFight(float opacity);

    FMOD::Channel fightChannel;
    bool touching = false;
    Node* fight = nullptr;
    float fightOpacity = 0;
    float fightVolume = 0;
};
using chapter2_p19Reader = Reader<chapter2_p19>;

}  // namespace vantry
