/*
 * Freezes "ventana" at a time scale of 0 and lets the first armed touch run it, while "respira"
 * loops separately on track 1.
 */
#include "book/views/chapter2/Windows.h"

namespace vantry {

void WindowPlayer::awaitTouch(const std::string& skeletonName) {
    addSkeleton(skeletonName);
    windowEntry = playOnce("ventana").setTimeScale(0);
}

bool WindowPlayer::onTouchBegan(Touch*, Event*) {
    // Clearing armed in the same step keeps later touches from sounding the window again.
    if (std::exchange(armed, false)) {
        onOpening();
        windowEntry.setTimeScale(1);
    }
    return true;
}

void View_chapter2_P23_ventanaderecha::onEnter() {
    WindowPlayer::onEnter();
    awaitTouch("spine_chapter2_p23_ventanaderecha");
    loop("respira", 1);
}

void View_chapter2_P23_ventanaizquierda::onEnter() {
    WindowPlayer::onEnter();
    awaitTouch("spine_chapter2_p23_ventanaizquierda");
    loop("respira", 1);
    setLocalZOrder(2);
}

}  // namespace vantry
