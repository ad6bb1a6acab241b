#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// A long wait, at the end of which come a carriage ("carro"), its bell and a whistle ("silbido").
class chapter1_p14 : public ScoredPage {
public:
    PLX_SCENE_CLASS(chapter1_p14)

    void onEnter() override {
        constexpr PerDevice<float> wait{.tablet = 22, .phone = 11};

        ScoredPage::onEnter();
        runAction(sequence(after(wait, [] { playFX("fx_chapter1_p14_carro"); }),
                           after(7, [] { playFX("fx_chapter1_p14_campanilla"); }),
                           after(3, [] { playFX("fx_chapter1_p14_silbido"); })));
    }
};
using chapter1_p14Reader = Reader<chapter1_p14>;

}  // namespace vantry
