#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// The front cover. Taps fade its colour layer in and out, and its finger hint turns it in the end.
class cover_p1 : public StoryPage {
public:
    PLX_SCENE_CLASS(cover_p1)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    void registerElements() override;
    void toggleColour();

    Node* colourLayer = nullptr;
    bool armed = true;
    bool colourShown = false;
};
using cover_p1Reader = Reader<cover_p1>;

}  // namespace vantry
