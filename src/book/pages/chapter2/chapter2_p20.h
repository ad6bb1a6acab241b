#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter2/View_chapter2_P20_golpe.h"

namespace vantry {

/// A tap, or the first request to go on, brings a blow that knocks the music out for a moment.
class chapter2_p20 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p20)

    void onEnter() override;
    void onExitTransitionDidStart() override;
    void turnForwardPage() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    void registerElements() override { registerReaders<View_chapter2_P20_golpeReader>(); }

    void startAnimation();
    void feelBlow();
    void comeRound();
    void setMusicVolume(float volume);

    bool armed = true;
    bool canTurnForward = false;
    View_chapter2_P20_golpe* blow = nullptr;
    Node* dialog = nullptr;
    FMOD::Sound blowSound;
};
using chapter2_p20Reader = Reader<chapter2_p20>;

}  // namespace vantry
