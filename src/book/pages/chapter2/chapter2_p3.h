#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

class PLXScratch;

/// A picture under a cover to scratch off. The scratching is heard only over the picture.
class chapter2_p3 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter2_p3)

    void onEnter() override;
    void onTouchMoved(Touch* touch, Event* event) override;

private:
    void registerElements() override;

    Node* scratchArea = nullptr;
    PLXScratch* scratch = nullptr;
};
using chapter2_p3Reader = Reader<chapter2_p3>;

}  // namespace vantry
