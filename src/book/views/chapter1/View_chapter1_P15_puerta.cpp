/*
 * Plays a short scene from one touch: the dialog fades in, then the door opens while the dialog
 * drifts off.
 */
#include "book/views/chapter1/View_chapter1_P15_puerta.h"

namespace vantry {

void View_chapter1_P15_puerta::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter1_p15_puerta")->setScale(1.02f);
    playOnce("cerrada");

    // Added after the door, so `skeleton` stays the door and the king is driven by his own
    // pointer.
    Skeleton* king = addSkeleton("spine_chapter1_p15_rey");
    king->setAnimation(0, "animation", true);
    king->setLocalZOrder(-1);

    dialog = require(getParent(), "dialog");
    // Touches in the first two seconds do nothing.
    armed = false;
    runAction(after(2, [this] { armed = true; }));
}

bool View_chapter1_P15_puerta::onTouchBegan(Touch*, Event*) {
    if (std::exchange(armed, false)) {
        dialog->runAction(sequence(delay(1.7f), easeInOut(fadeIn(2)), call([this] { open(); })));
    }
    return true;
}

void View_chapter1_P15_puerta::open() {
    playOnce("abrir", "abierta");
    const Vec2 away = dialog->getPosition() + Vec2{900, 0};
    dialog->runAction(spawn(easeInOut(fadeOut(2)), sequence(delay(0.6f), easeIn(moveTo(2, away)))));
}

}  // namespace vantry
