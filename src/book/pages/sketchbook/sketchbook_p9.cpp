/*
 * Plays the four steps on two beggars and two backgrounds that sit inside a clipping mask.
 * `onEnter` must find the mask first, since the rest are looked up in its node. From the second
 * step on, each beggar also gestures on a timer that renews itself.
 */
#include "book/pages/sketchbook/sketchbook_p9.h"

#include "book/toolkit/PLXMask.h"
#include "book/toolkit/PLXScratch.h"

namespace vantry {

void sketchbook_p9::registerElements() {
    registerReaders<PLXScratchReader, PLXMaskReader, View_chapter2_P17_pobre2Reader,
                    View_chapter2_P17_pobre1Reader>();
}

void sketchbook_p9::onEnter() {
    MakingOfPage::onEnter();
    clipping = inBackground<PLXMask>("clipping");
    pobre1 = require<View_chapter2_P17_pobre1>(clipping->clippingNode, "pobre1");
    pobre2 = require<View_chapter2_P17_pobre2>(clipping->clippingNode, "pobre2");
    backgroundPng = require(clipping->clippingNode, "fondo_png");
    backgroundColour = require(clipping->clippingNode, "fondo_color");
    for (Beggar* beggar : {pobre1, pobre2}) {
        beggar->initSpine();
        beggar->armed = false;
    }
}

bool sketchbook_p9::isOnPicture(Vec2 location) const {
    // The box is measured inside the mask, so the touch has to be brought into the mask's
    // coordinates before the two can be compared.
    return backgroundColour->getBoundingBox().contains(clipping->convertToNodeSpace(location));
}

void sketchbook_p9::showFrozenFigures() {
    pobre1->canBlink = false;
    setIdleSpeed(0);
    bringIn({backgroundPng, pobre1, pobre2});
}

void sketchbook_p9::moveWithBones() {
    pobre1->canBlink = true;
    pobre1->blink();
    setIdleSpeed(1);
    setDrawBones(true);
    randomIdles = true;
    animate(pobre1);
    animate(pobre2);
}

void sketchbook_p9::showColour() {
    bringIn({backgroundColour});
    setDrawBones(false);
}

void sketchbook_p9::clearAway() {
    takeAway({backgroundColour, backgroundPng, pobre1, pobre2});
    randomIdles = false;
}

void sketchbook_p9::setIdleSpeed(float timeScale) {
    for (Beggar* beggar : {pobre1, pobre2}) beggar->idleEntry.setTimeScale(timeScale);
}

void sketchbook_p9::setDrawBones(bool shown) {
    for (Beggar* beggar : {pobre1, pobre2}) beggar->skeleton->setDrawBones(shown);
}

void sketchbook_p9::animate(Beggar* beggar) {
    // Each round draws its own wait of 2 to 5 seconds, so the two beggars do not move in step; the
    // next is planned only if `randomIdles` holds when this one is due.
    runAction(after(randomBetween(2, 5), [this, beggar] {
        if (!randomIdles) return;
        beggar->startAnimation();
        animate(beggar);
    }));
}

}  // namespace vantry
