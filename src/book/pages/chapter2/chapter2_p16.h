/*
 * Draws its room nearer at the first touch, with armed making sure that later touches don't start
 * the scaling again.
 */
#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter2/Page16Views.h"

namespace vantry {

/// A room ("habitacion") that draws near at the first touch, while its door opens.
class chapter2_p16 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p16)

    void onEnter() override {
        StoryPage::onEnter();
        if (!manager->isIpad()) removeText();
    }

    bool onTouchBegan(Touch*, Event*) override {
        if (std::exchange(armed, false))
            inBackground("habitacion")->runAction(easeInOut(scaleTo(4, closeUpScale)));
        return true;
    }

private:
    // A target, not a factor: the room ends at 1.5 on a tablet and 1.0 on a phone, whatever scale
    // it started from.
    static constexpr PerDevice<float> closeUpScale{.tablet = 1.5f, .phone = 1.0f};

    void registerElements() override {
        registerReaders<View_chapter2_P16_curaReader, View_chapter2_P16_puertaReader>();
    }

    bool armed = true;
};
using chapter2_p16Reader = Reader<chapter2_p16>;

}  // namespace vantry
