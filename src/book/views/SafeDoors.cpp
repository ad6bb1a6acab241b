/*
 * Shows a safe door shut and opens it a single time, with `armed` as the record that it is still
 * shut.
 */
#include "book/views/SafeDoors.h"

namespace vantry {

void SafeDoor::onEnter() {
    ElementView::onEnter();
    addSkeleton(skeletonName);
    loop("cerrada");
}

float SafeDoor::open(const std::string& sound) {
    if (!armed) return 0;
    playFX(sound);
    armed = false;
    const float swing = playOnce("abrir").getEndTime();
    return swing + skeleton->queueAnimation(0, "abierta", false).getEndTime();
}

bool View_chapter2_P27_puerta::abrir() {
    // Taken first, because `open` clears `armed`.
    const bool wasShut = armed;
    open("fx_chapter3_p6_cajafuerte");
    return wasShut;
}

}  // namespace vantry
