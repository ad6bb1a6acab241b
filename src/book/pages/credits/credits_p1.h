#pragma once

#include "book/pages/StoryPage.h"

namespace vantry {

/// The credits, which a finger scrolls on a phone.
class credits_p1 : public StoryPage {
public:
    PLX_SCENE_CLASS(credits_p1)

    void onEnter() override;
    void update(float dt) override;
    void changeLanguage() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    /// Hangs the text by its top right corner, at a point of the screen, and hands it to the scroller.
    void scrollTextFrom(Vec2 corner, Vec2 parentOrigin);

    /// Null on a tablet, where nothing scrolls.
    Node* textHolder = nullptr;
};
using credits_p1Reader = Reader<credits_p1>;

}  // namespace vantry
