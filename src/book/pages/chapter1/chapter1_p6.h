#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter1/View_chapter1_P6_campanilla.h"

namespace vantry {

/// The front door, with its bell.
class chapter1_p6 : public ScoredPage {
public:
    PLX_SCENE_CLASS(chapter1_p6)

private:
    void registerElements() override { registerReaders<View_chapter1_P6_campanillaReader>(); }
};
using chapter1_p6Reader = Reader<chapter1_p6>;

}  // namespace vantry
