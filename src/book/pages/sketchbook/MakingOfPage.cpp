/*
 * Steps through the making of an illustration: a tap on the picture disarms the page and plays one
 * step, and `stepTime` later the page takes taps again.
 */
#include "book/pages/sketchbook/MakingOfPage.h"

namespace vantry {

void MakingOfPage::onEnter() {
    StoryPage::onEnter();
    removeText();
}

bool MakingOfPage::onTouchBegan(Touch* touch, Event*) {
    if (armed && isOnPicture(touch->getLocation())) {
        armed = false;
        playNextStep();
        runAction(after(stepTime, [this] { armed = true; }));
    }
    return true;
}

void MakingOfPage::playNextStep() {
    // Taps one to three set 1, 2 and 3; the fourth clears the picture and returns to 0, so the
    // fifth begins afresh.
    switch (++step) {
        case 1: return showFrozenFigures();
        case 2: return moveWithBones();
        case 3: return showColour();
        default: step = 0; return clearAway();
    }
}

void MakingOfPage::bringIn(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) node->runAction(fadeIn(stepTime));
}

void MakingOfPage::takeAway(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) node->runAction(fadeOut(stepTime));
}

}  // namespace vantry
