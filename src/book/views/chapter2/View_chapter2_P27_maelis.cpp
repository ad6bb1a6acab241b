/*
 * Holds the figure invisible until `aparece` is called, which starts the sound of steps and, two
 * seconds later, the walk itself.
 */
#include "book/views/chapter2/View_chapter2_P27_maelis.h"

namespace vantry {

void View_chapter2_P27_maelis::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter2_p27_maelis")->setOpacity(0);
    loop("reposo");
    mix({{"caminar", "reposo"}});
    mixBothWays("reposo", "tap");
    tapSound = loadFX("fx_chapter2_p27_maelis");
}

void View_chapter2_P27_maelis::aparece() {
    if (!std::exchange(canAppear, false)) return;
    walkChannel = loopFX("fx_chapter2_p27_maeliscamina");
    runAction(after(2, [this] { walkIn(); }));
}

void View_chapter2_P27_maelis::walkIn() {
    playOnce("caminar", "reposo").onEnd([this] {
        // The end of the walk both silences the steps and opens her to taps.
        armed = true;
        walkChannel.stop();
    });
    // She is shown only once the walk has replaced the idle loop, so she isn't seen standing
    // first.
    skeleton->setOpacity(255);
}

bool View_chapter2_P27_maelis::onTouchBegan(Touch* touch, Event*) {
    if (armed && hits(touch)) {
        playFX(tapSound);
        react();
    }
    return true;
}

}  // namespace vantry
