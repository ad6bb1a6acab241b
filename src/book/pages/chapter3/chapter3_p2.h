#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter3/View_chapter3_P2_letsgo.h"

namespace vantry {

/// The king, impatient to be off.
class chapter3_p2 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter3_p2)

private:
    void registerElements() override { registerReaders<View_chapter3_P2_letsgoReader>(); }
};
using chapter3_p2Reader = Reader<chapter3_p2>;

}  // namespace vantry
