#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

class GridNode;

/// Steps ("pasos") come to the king's door, and a touch gives three knocks ("golpes") that shake the text.
/// The door hears the same touch, and opens by itself.
class chapter1_p15 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter1_p15)

    void onEnter() override;
    bool onTouchBegan(Touch* touch, Event* event) override;

private:
    void registerElements() override;

    bool armed = false;
    GridNode* textGrid = nullptr;
};
using chapter1_p15Reader = Reader<chapter1_p15>;

}  // namespace vantry
