#pragma once

#include "book/pages/StoryPage.h"
#include "book/views/chapter3/Page10Views.h"

namespace vantry {

/// The farewell. A tap or the first forward turn sends Vandrel on his way.
class chapter3_p10 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter3_p10)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void turnForwardPage() override;

private:
    void registerElements() override;
    void initAnimation();

    bool armed = true;
    Node* dialogHolder = nullptr;
    View_chapter3_P10_vandrel* vandrel = nullptr;
    View_chapter3_P10_rey* rey = nullptr;
};
using chapter3_p10Reader = Reader<chapter3_p10>;

}  // namespace vantry
