/*
 * Uses one method for both ends of the letter's stay, with closed choosing the branch: first it
 * opens through a queue of animations, later it plays "tap" and "out".
 */
#include "book/views/chapter3/View_chapter3_P6_carta.h"

namespace vantry {

void View_chapter3_P6_carta::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter3_p6_carta");
    loop("cerrado");
    mix({{"cerrado", "abrir"}, {"abrir", "abierta"}, {"abrir", "reposo"}, {"reposo", "tap"}, {"tap", "out"}});
}

void View_chapter3_P6_carta::takeLetterWithADelay(float seconds) {
    // armed is set again only when "abierta" ends, so calls during the opening are ignored.
    if (!std::exchange(armed, false)) return;
    runAction(sequence(delay(1), fadeIn(0.5f)));
    if (closed) {
        runAction(after(seconds, [this] { open(); }));
    } else {
        playOnce("tap", "out");
    }
}

void View_chapter3_P6_carta::open() {
    closed = false;
    playFX("fx_chapter3_p6_sobre");
    playOnce("abrir");
    skeleton->queueAnimation(0, "abierta", false).onEnd([this] { armed = true; });
    skeleton->queueAnimation(0, "reposo", true);
}

}  // namespace vantry
