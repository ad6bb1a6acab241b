/*
 * Declares a page whose drawer is dragged by touch, where a touch that ends and one that is
 * cancelled both clear isDragging, so neither can leave a drag running.
 */
#pragma once

#include "book/pages/StoryPage.h"
#include "book/toolkit/FrictionSound.h"
#include "platform/input/EventDispatcher.h"

namespace vantry {

/// A drawer ("cajon") that the reader pulls down by its front, out from under a second one ("cajonMesita").
class chapter1_p2 : public StoryPage {
public:
    PLX_SCENE_CLASS(chapter1_p2)

    void onEnter() override;
    void onExitTransitionDidStart() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch*, Event*) override { isDragging = false; }
    void onTouchCancelled(Touch*, Event*) override { isDragging = false; }

private:
    void listenForTouches() override;
    void registerElements() override;
    void slideAjar(Node* part);
    void placeDrawer(float y);

    Node* cajon = nullptr;
    Node* cajonFrontal = nullptr;
    Node* cajonMesita = nullptr;
    bool isDragging = false;
    bool canDrag = false;
    bool canPlayCloseFX = true;
    FMOD::Sound closeFX;
    // *this is passed while the page is still under construction: the members above exist by then,
    // but touchListener, declared below, does not yet.
    FrictionSound slideSound{*this, 1984};
    Subscription touchListener;
};
using chapter1_p2Reader = Reader<chapter1_p2>;

}  // namespace vantry
