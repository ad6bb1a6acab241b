/*
 * Builds the fireside figures as they enter and starts their idle motion. Lighting is a separate
 * step that works on `skeleton`, so `setupLight` has to come after `onEnter`.
 */
#include "book/views/chapter1/FiresideViews.h"

namespace vantry {

void View_chapter1_P7_fireplace::onEnter() {
    FirelitView::onEnter();
    if (!hub().isIpad()) {
        Node* first = requireChildAt(this, 0);
        Node* second = requireChildAt(this, 1);
        // Orders 1 and 2 keep the ornaments in front of the figure added below, and the second in
        // front of the first.
        first->setLocalZOrder(1);
        second->setLocalZOrder(2);
    }
    addSkeleton("spine_chapter1_p7_fireplace");
    loop("reposo");
}

void View_chapter1_P7_shadow::onEnter() {
    ElementView::onEnter();
    shadow = require(this, "shadow" + customPropertyOf(*this));
    shadow->setOpacity(255);
    randomYscale();
}

// One step of the wavering, 0.1 to 0.2 seconds long. Its closing call draws new values and starts
// the next, so one call from `onEnter` keeps it going.
void View_chapter1_P7_shadow::randomYscale() {
    const float seconds = randomBetween(0.1f, 0.2f);
    const float height = randomBetween(1, 1.05f);
    const auto opacity = static_cast<std::uint8_t>(randomBetween(220, 255));
    shadow->runAction(sequence(spawn(scaleTo(seconds, 1, height), fadeTo(seconds, opacity)),
                               call([this] { randomYscale(); })));
}

void View_chapter1_P8_colbry::onEnter() {
    LamplitFigure::onEnter();
    addSkeleton("spine_chapter1_p8_colbry");
    idleEntry = loop("reposo");
    blink();
}

void View_chapter1_P18_vandrel::onEnter() {
    LamplitFigure::onEnter();
    addSkeleton("spine_chapter1_p18_vandrel");
    mix({{"escuchando", "transicion"}, {"transicion", "reposo"}});
    loop("escuchando");
}

bool View_chapter1_P18_vandrel::onTouchBegan(Touch*, Event*) {
    if (std::exchange(armed, false)) playOnce("transicion", "reposo");
    return true;
}

}  // namespace vantry
