/*
 * Lets a finger slide the mask bone sideways, and derives the shadows and the start of the dialog
 * from its position.
 */
#include "book/views/chapter1/View_chapter1_P19_rey.h"

#include <algorithm>

namespace vantry {
namespace {

constexpr float minX = -10;
constexpr float maxX = 550;
constexpr float speakingX = maxX - 100;

}  // namespace

void View_chapter1_P19_rey::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter1_p19_rey");
    loop("reposo");
    maskBone = skeleton->findBone("MASCARA");
    blink();
    armShadowSlot = skeleton->findSlot("sombra brazo");
    maskShadowSlot = skeleton->findSlot("sombra mascara");
    // The mask shadow's starting alpha serves as full strength for both shadows.
    baseShadowAlpha = maskShadowSlot.getAlpha();
}

bool View_chapter1_P19_rey::onTouchBegan(Touch* touch, Event*) {
    if (hits(touch)) dragging = true;
    return true;
}

void View_chapter1_P19_rey::onTouchMoved(Touch* touch, Event*) {
    if (!dragging) return;
    const float x = maskBone.getX() + touch->getDelta().x;
    maskBone.setX(std::clamp(x, minX, maxX));
    // The position is tested first, so `dialogPending` is used up only once the mask has passed
    // 450.
    if (x > speakingX && std::exchange(dialogPending, false)) {
        require(getParent(), "dialog")->runAction(fadeIn(3));
    }
    setShadowsOpacity(x);
}

void View_chapter1_P19_rey::setShadowsOpacity(float maskX) {
    // At 275, half of `maxX`, the shadows have half their alpha; at 0 or below, all of it.
    const float alpha = baseShadowAlpha * (1 - std::clamp(maskX / maxX, 0.0f, 1.0f));
    armShadowSlot.setAlpha(alpha);
    maskShadowSlot.setAlpha(alpha);
}

}  // namespace vantry
