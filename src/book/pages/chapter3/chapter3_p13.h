#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// The end of the story, with a button that leads to the book's page in the store.
class chapter3_p13 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter3_p13)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    Node* reviewButton = nullptr;
};
using chapter3_p13Reader = Reader<chapter3_p13>;

}  // namespace vantry
