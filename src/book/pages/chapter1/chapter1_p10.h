#pragma once

#include "book/pages/HeldZoomPage.h"

namespace vantry {

/// On a tablet, a held finger looks closer and shows two layers of numbers that wave and take turns.
class chapter1_p10 : public HeldZoomPage {
public:
    PLX_SCENE_CLASS(chapter1_p10)
    chapter1_p10() : HeldZoomPage(/*maxScale=*/1.3f, /*zoomDuration=*/0.8f) {}

    void onEnter() override;
    bool onTouchBegan(Touch*, Event*) override;

    /// Cross-fades the layers, now and from time to time.
    void randomFade();

private:
    void registerElements() override;

    Node* numbers = nullptr;
    Node* numbers2 = nullptr;
    bool firstLayerNext = false;
};
using chapter1_p10Reader = Reader<chapter1_p10>;

}  // namespace vantry
