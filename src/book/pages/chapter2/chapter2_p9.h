/*
 * Loops the carriage sound from the moment the page is entered, once the base page has set itself
 * up, and registers the coach view's reader.
 */
#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter2/View_chapter2_P9_carruaje.h"

namespace vantry {

/// The coach on the road.
class chapter2_p9 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p9)

    void onEnter() override {
        StoryPage::onEnter();
        loopFX("fx_chapter2_p9_carruaje");
    }

private:
    void registerElements() override { registerReaders<View_chapter2_P9_carruajeReader>(); }
};
using chapter2_p9Reader = Reader<chapter2_p9>;

}  // namespace vantry
