/*
 * Keeps a figure pacing behind a mask: when a leg ends, its callback mirrors the skeleton and, 0.7
 * s later, calls movement() for the next. goDownStairs() only sets a flag, which movement() reads
 * between legs, so the chain stops there until goUpStairs() clears it and calls movement() again.
 */
#include "book/views/chapter2/View_chapter2_P8_renholt.h"

#include "book/toolkit/PLXMask.h"

namespace vantry {

void View_chapter2_P8_renholt::onEnter() {
    ElementView::onEnter();
    addSkeleton("spine_chapter2_p8_renholt", "spine_chapter2_p8");
    mix({{"izquierda", "derecha"}, {"derecha", "izquierda"}}, 0);
    skeleton->setOpacity(0);
    moveBehindTheWindow();
    runAction(after(4, [this] { skeleton->setOpacity(255); }));
    movement();
}

void View_chapter2_P8_renholt::moveBehindTheWindow() {
    registerReaders<PLXMaskReader>();
    maskContainer = SceneLoader::instance().load("PLX/utils/PLXMask.csb");
    if (!maskContainer) return;
    require(getParent(), "mask")->moveToParent(maskContainer);
    skeleton->moveToParent(maskContainer);
    addChild(maskContainer);
}

void View_chapter2_P8_renholt::goUpStairs() {
    goneDown = false;
    movement();
    skeleton->setOpacity(255);
}

void View_chapter2_P8_renholt::movement() {
    if (goneDown) return skeleton->setOpacity(0);

    // exchange returns the old value and stores its opposite: from false, the legs go derecha,
    // izquierda, derecha.
    const char* leg = std::exchange(nextLeft, !nextLeft) ? "izquierda" : "derecha";
    playOnce(leg).setTimeScale(1.3f).onEnd([this] {
        skeleton->setScale(-skeleton->getScaleX(), 1);
        runAction(after(0.7f, [this] { movement(); }));
    });
}

}  // namespace vantry
