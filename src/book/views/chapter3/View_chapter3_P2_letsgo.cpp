/*
 * Loops the shake on track 1 from a touch that hits until its release, then plays it once and arms
 * again when that ends.
 */
#include "book/views/chapter3/View_chapter3_P2_letsgo.h"

namespace vantry {

void View_chapter3_P2_letsgo::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter3_p2_letsgo");
    loop("reposo");
    mixBothWays("reposo", "agitar");
    mix({{"agitar", "agitar"}});
}

bool View_chapter3_P2_letsgo::onTouchBegan(Touch* touch, Event*) {
    if (armed && hits(touch)) {
        loop("agitar", 1);
        held = true;
        armed = false;
        playFX("fx_chapter3_p2_rey");
    }
    return true;
}

void View_chapter3_P2_letsgo::onTouchEnded(Touch*, Event*) {
    // Unless a touch has started the shake, a release does nothing.
    if (std::exchange(held, false)) playOnce("agitar", 1).onEnd([this] { armed = true; });
}

}  // namespace vantry
