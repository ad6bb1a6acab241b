#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter3/Page12Views.h"

namespace vantry {

/// The last look. A tap or a forward turn closes in on Maelis, and then the page fades out by itself.
class chapter3_p12 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter3_p12)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void turnForwardPage() override { endAnimation(); }
    void turnBackPage() override;

private:
    void registerElements() override;
    void endAnimation();
    void fadeToNextPage();

    bool armed = true;
    bool canTurnBack = true;
    View_chapter3_P12_maelis* maelis = nullptr;
    View_chapter3_P12_circulo* circle = nullptr;
};
using chapter3_p12Reader = Reader<chapter3_p12>;

}  // namespace vantry
