#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// A street of smoke and coughs ("toses"). A held finger shows a copy of the text in front of the fog.
class chapter2_p24 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p24)

    void onEnter() override;
    void changeLanguage() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override { onTouchEnded(touch, event); }

private:
    void registerElements() override;
    /// Makes the copy afresh.
    void changeTextLanguage();
    void fadeCopyOutWhenDue();

    Node* copyHolder = nullptr;
    bool fadeInDone = false;
    bool released = false;
};
using chapter2_p24Reader = Reader<chapter2_p24>;

}  // namespace vantry
