#pragma once

#include "book/pages/StoryPage.h"
#include "book/runtime/PLXUtilities.h"
#include "book/views/chapter2/View_chapter2_P10_rayos.h"

namespace vantry {

/// The chapel, with dust ("polvo") already adrift in its sunbeams.
class chapter2_p10 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p10)

    void onEnter() override {
        StoryPage::onEnter();
        PLXUtilities::updateParticle(inBackground("polvo"), 400, 0.1f);
    }

private:
    void registerElements() override { registerReaders<View_chapter2_P10_rayosReader>(); }
};
using chapter2_p10Reader = Reader<chapter2_p10>;

}  // namespace vantry
