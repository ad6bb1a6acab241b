/*
 * Sets up a resting bell that a hit rings while armed, blending quickly into the ring over 0.2
 * seconds and settling back slowly over 2.
 */
#include "book/views/chapter1/View_chapter1_P6_campanilla.h"

namespace vantry {

void View_chapter1_P6_campanilla::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter1_p6_campanilla");
    loop("reposo");
    mix({{"reposo", "sonar"}}, 0.2f);
    mix({{"sonar", "reposo"}}, 2.0f);
    bellSound = loadFX("fx_chapter1_p6_campanita");
}

bool View_chapter1_P6_campanilla::onTouchBegan(Touch* touch, Event*) {
    if (armed && hits(touch)) {
        playFX(bellSound);
        react("sonar");
    }
    return true;
}

}  // namespace vantry
