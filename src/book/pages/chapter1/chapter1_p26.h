#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

class View_chapter1_P26_colbry;
class View_chapter1_P26_vandrel;

/// The end of the chapter. A touch or a forward request shuts the door, and the page then turns by itself.
class chapter1_p26 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter1_p26)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void turnForwardPage() override { startAnimation(); }

private:
    void registerElements() override;
    void startAnimation();

    View_chapter1_P26_vandrel* vandrel = nullptr;
    View_chapter1_P26_colbry* colbry = nullptr;
    bool armed = true;
};
using chapter1_p26Reader = Reader<chapter1_p26>;

}  // namespace vantry
