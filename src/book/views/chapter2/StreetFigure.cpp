/*
 * Builds the figure on reaching the parallax layer, then answers a tap with sound and gesture,
 * disarming first so that further taps wait until it is armed again.
 */
#include "book/views/chapter2/StreetFigure.h"

namespace vantry {

TrackEntry StreetFigure::addFigure(const std::string& name) {
    addSkeleton("spine_chapter2_p17_" + name);
    mixBothWays("reposo", "tap");
    return loop("reposo");
}

void Bystander::addedToParallax() {
    initSpine();
    sound = loadFX(std::string("fx_chapter2_p17_") + soundName);
}

bool Bystander::onTouchBegan(Touch* touch, Event*) {
    if (armed && isTappedBy(touch)) {
        armed = false;
        playFX(sound);
        startAnimation();
    }
    return true;
}

}  // namespace vantry
