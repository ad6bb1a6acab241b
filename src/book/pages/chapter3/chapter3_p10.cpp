/*
 * Plays a farewell once, from a close-up that widens. A touch and a forward turn both lead to
 * initAnimation, and armed decides what a turn means: while it is set the turn is spent on the
 * scene, and afterwards it goes to the base page.
 */
#include "book/pages/chapter3/chapter3_p10.h"

namespace vantry {
namespace {

constexpr PerDevice<float> closeScale{.tablet = 2, .phone = 1};
constexpr PerDevice<float> wideScale{.tablet = 1, .phone = 0.56f};

}  // namespace

void chapter3_p10::registerElements() {
    registerReaders<View_chapter3_P10_reyReader, View_chapter3_P10_vandrelReader>();
}

void chapter3_p10::onEnter() {
    StoryPage::onEnter();
    background()->setScale(closeScale.get());
    dialogHolder = require(this, "dialogPH");
    dialogHolder->setPosition(visibleSize().center() * Vec2{1, 1.2f});
    loadDialogWithIndex(1, dialogHolder);
    vandrel = inBackground<View_chapter3_P10_vandrel>("vandrel");
    rey = inBackground<View_chapter3_P10_rey>("rey");
}

bool chapter3_p10::onTouchBegan(Touch*, Event*) {
    initAnimation();
    return true;
}

void chapter3_p10::turnForwardPage() {
    if (armed) {
        initAnimation();
    } else {
        StoryPage::turnForwardPage();
    }
}

void chapter3_p10::initAnimation() {
    // Clearing the flag while testing it keeps a second touch from starting the scene again.
    if (!std::exchange(armed, false)) return;
    vandrel->setScaleX(-1);
    vandrel->setScaleY(1);
    rey->saluda();
    const auto drawBack = [this] { background()->runAction(easeInOut(scaleTo(4, wideScale))); };
    const auto leave = [this] {
        vandrel->teOrdenoQueCamines();
        dialogHolder->runAction(fadeIn(2));
    };
    // The delays add up: the view draws back at 0.4 s and Vandrel leaves at 2.2 s, while the
    // four-second zoom is still running.
    runAction(sequence(after(0.4f, drawBack), after(1.8f, leave)));
}

}  // namespace vantry
