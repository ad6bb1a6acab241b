/*
 * Registers the readers for its three talkers and, once the inherited entrance has run, passes the
 * dust ("polvo") from the background to updateParticle; the page doesn't otherwise touch the
 * talkers.
 */
#pragma once

#include "book/pages/StoryPage.h"
#include "book/runtime/PLXUtilities.h"
#include "book/views/chapter2/Talkers.h"

namespace vantry {

/// Three people talking in the dusty vestry.
class chapter2_p11 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p11)

    void onEnter() override {
        StoryPage::onEnter();
        PLXUtilities::updateParticle(inBackground("polvo"), 300, 0.1f);
    }

private:
    void registerElements() override {
        registerReaders<View_chapter2_P11_curaReader, View_chapter2_P11_renholtReader,
                        View_chapter2_P11_maelisReader>();
    }
};
using chapter2_p11Reader = Reader<chapter2_p11>;

}  // namespace vantry
