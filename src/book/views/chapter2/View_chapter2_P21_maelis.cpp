/*
 * Starts two animations at speed 0, so that she stands still until the first touch. That touch
 * releases the brightening, and three seconds later the idle loop.
 */
#include "book/views/chapter2/View_chapter2_P21_maelis.h"

namespace vantry {

void View_chapter2_P21_maelis::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter2_p21_maelis");
    idleEntry = loop("reposo").setTime(0.7f).setTimeScale(0);
    brightenEntry = playOnce("aclara", 1).setTimeScale(0);
    blinkRhythm = {.pauseRange = 2.5f, .track = 2};
    blink();
}

bool View_chapter2_P21_maelis::onTouchBegan(Touch*, Event*) {
    if (std::exchange(armed, false)) {
        brightenEntry.setTimeScale(0.15f);
        runAction(after(3, [this] { move(); }));
    }
    return true;
}

void View_chapter2_P21_maelis::move() {
    // The first call still sets speed 0; steps of 0.1 every 0.2 seconds then take about two
    // seconds to reach full speed.
    idleEntry.setTimeScale(idleSpeed);
    runAction(after(0.2f, [this] {
        if (idleSpeed >= 1) return;
        idleSpeed = static_cast<float>(idleSpeed + 0.1);
        move();
    }));
}

}  // namespace vantry
