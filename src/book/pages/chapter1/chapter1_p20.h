/*
 * Leaves the page's behaviour to ScoredPage and contributes one thing, the registration of the
 * reader for its papers view.
 */
#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter1/View_chapter1_P20_paginas.h"

namespace vantry {

/// The king's papers.
class chapter1_p20 : public ScoredPage {
public:
    PLX_SCENE_CLASS(chapter1_p20)

private:
    void registerElements() override { registerReaders<View_chapter1_P20_paginasReader>(); }
};
using chapter1_p20Reader = Reader<chapter1_p20>;

}  // namespace vantry
