#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter2/View_chapter2_P23_doncella.h"

namespace vantry {

/// The maid's window, between an upper and a lower sheet of paper ("papel") that hide whatever goes behind
/// them.
class chapter2_p23 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p23)

    void onEnter() override {
        StoryPage::onEnter();
        for (const char* paper : {"papelarriba", "papelbajo"}) inBackground(paper)->setLocalZOrder(3);
    }

private:
    void registerElements() override {
        registerReaders<View_chapter2_P23_doncellaReader, View_chapter2_P23_ventanaderechaReader,
                        View_chapter2_P23_ventanaizquierdaReader>();
    }
};
using chapter2_p23Reader = Reader<chapter2_p23>;

}  // namespace vantry
