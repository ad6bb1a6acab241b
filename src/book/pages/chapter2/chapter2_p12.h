#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter2/View_chapter2_P12_clock.h"

namespace vantry {

/// The clock that tells the reader's own time.
class chapter2_p12 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p12)

private:
    void registerElements() override { registerReaders<View_chapter2_P12_clockReader>(); }
};
using chapter2_p12Reader = Reader<chapter2_p12>;

}  // namespace vantry
