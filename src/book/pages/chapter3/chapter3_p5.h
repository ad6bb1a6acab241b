/*
 * Leaves all behaviour to the base page and adds only the reader that Vandrel's view in this scene
 * needs.
 */
#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter3/View_chapter3_P5_vandreldefeat.h"

namespace vantry {

/// Vandrel hears bad news.
class chapter3_p5 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter3_p5)

private:
    void registerElements() override { registerReaders<View_chapter3_P5_vandreldefeatReader>(); }
};
using chapter3_p5Reader = Reader<chapter3_p5>;

}  // namespace vantry
