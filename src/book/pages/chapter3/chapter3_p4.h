#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter3/View_chapter3_P4_doncella.h"

namespace vantry {

/// The maid in the hall. The first touch draws the view back.
class chapter3_p4 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter3_p4)

    bool onTouchBegan(Touch*, Event*) override {
        if (std::exchange(armed, false)) inBackground("bg")->runAction(easeInOut(scaleTo(4, 0.8f)));
        return true;
    }

private:
    void registerElements() override { registerReaders<View_chapter3_P4_doncellaReader>(); }

    bool armed = true;
};
using chapter3_p4Reader = Reader<chapter3_p4>;

}  // namespace vantry
