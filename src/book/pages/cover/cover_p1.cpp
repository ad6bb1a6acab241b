#include "book/pages/cover/cover_p1.h"

#include "book/toolkit/PLXFinger.h"

namespace vantry {

void cover_p1::registerElements() {
    registerReaders<PLXFingerReader>();
}

void cover_p1::onEnter() {
    StoryPage::onEnter();
    colourLayer = inBackground("img_color");
}

bool cover_p1::onTouchBegan(Touch* touch, Event*) {
    // The background lies on the screen as it is, so its coordinates are the touch's.
    if (armed && colourLayer->getBoundingBox().contains(touch->getLocation())) toggleColour();
    return true;
}

void cover_p1::toggleColour() {
    armed = false;
    colourShown = !colourShown;
    colourLayer->runAction(sequence(colourShown ? fadeIn(2) : fadeOut(2), call([this] { armed = true; })));
}

}  // namespace vantry
