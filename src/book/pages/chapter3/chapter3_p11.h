#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter1/View_chapter1_P5_farola.h"

namespace vantry {

/// A street of fog. A forward request walks into it until all is black, and the page then turns by itself.
class chapter3_p11 : public StoryPage, public SteadyLampsPage {
public:
    PLX_SCENE_CLASS(chapter3_p11)

    void onEnter() override;
    void turnForwardPage() override;
    void turnBackPage() override;

private:
    void registerElements() override;
    void initAnimation();

    /// Until the finale starts; from then on the reader can turn neither way.
    bool armed = true;
    Node* textHolder = nullptr;
};
using chapter3_p11Reader = Reader<chapter3_p11>;

}  // namespace vantry
