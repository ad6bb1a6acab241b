#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter1/Page5Views.h"

namespace vantry {

/// A house taller than the screen. Turning pans it between the street and the roof.
class chapter1_p5 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter1_p5)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void turnForwardPage() override;
    void turnBackPage() override;

private:
    void registerElements() override;
    void lightChimney();
    /// Whether he was still to come.
    bool sendColbryIn();
    void startAnimation(Direction direction);

    Node* firstText = nullptr;
    Node* secondText = nullptr;
    View_chapter1_P5_colbry* colbry = nullptr;
    FMOD::Sound footstepsSound;
    float topStopY = 0;
    float bottomStopY = 0;
    /// False while a pan runs; turn requests are lost meanwhile.
    bool stopReady = true;
};
using chapter1_p5Reader = Reader<chapter1_p5>;

}  // namespace vantry
