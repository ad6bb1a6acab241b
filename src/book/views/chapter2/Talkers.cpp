/*
 * Runs the idle loop of each figure and answers taps: the base class checks the touch, then asks
 * `nextAnswer` which animation to play.
 */
#include "book/views/chapter2/Talkers.h"

namespace vantry {

void Talker::onEnter() {
    ElementView::onEnter();
    hitArea = requireChildAt(this, 0);
    addSkeleton(skeletonName);
    loop("reposo");
    mixBothWays("reposo", "tap");
}

bool Talker::onTouchBegan(Touch* touch, Event*) {
    if (armed && hits(touch, hitArea)) react(nextAnswer());
    return true;
}

void View_chapter2_P11_cura::onEnter() {
    Talker::onEnter();
    mixBothWays("reposo", "tap2");
    mixBothWays("reposo", "tap3");
}

std::string_view View_chapter2_P11_cura::nextAnswer() {
    ++tapCount;
    // The count starts at 1, so the fifth tap gives "tap2"; from the eighth on, chance decides.
    if (tapCount > 8) return randomUnit() > 0.5f ? "tap2" : "tap3";
    return tapCount == 6 ? "tap2" : "tap";
}

}  // namespace vantry
