#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter2/View_chapter2_P15_mecanismo.h"

namespace vantry {

/// The machine, and the dialogs that it shows one by one.
class chapter2_p15 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p15)

    void onEnter() override {
        StoryPage::onEnter();
        using Machine = View_chapter2_P15_mecanismo;
        for (int step = 1; step <= Machine::stepCount; ++step) {
            loadHiddenDialog(step, inBackground(Machine::dialogName(step)));
        }
    }

private:
    void registerElements() override { registerReaders<View_chapter2_P15_mecanismoReader>(); }
};
using chapter2_p15Reader = Reader<chapter2_p15>;

}  // namespace vantry
