/*
 * Registers the reader of the king's view for the loader, and on entering loads the page's dialog
 * fully transparent, ready to be revealed later.
 */
#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter1/View_chapter1_P19_rey.h"

namespace vantry {

/// The king behind his mask.
class chapter1_p19 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter1_p19)

    void onEnter() override {
        StoryPage::onEnter();
        loadHiddenDialog(1, inBackground("dialog"));
    }

private:
    void registerElements() override { registerReaders<View_chapter1_P19_reyReader>(); }
};
using chapter1_p19Reader = Reader<chapter1_p19>;

}  // namespace vantry
