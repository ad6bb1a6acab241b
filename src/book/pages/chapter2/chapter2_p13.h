#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// A wait, which a small bell ends.
class chapter2_p13 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p13)

    void onEnter() override {
        StoryPage::onEnter();
        runAction(after(6, [] { playFX("fx_chapter2_p13_campanilla"); }));
    }
};
using chapter2_p13Reader = Reader<chapter2_p13>;

}  // namespace vantry
