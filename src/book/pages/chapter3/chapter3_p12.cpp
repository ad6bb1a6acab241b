/*
 * Zooms in on Maelis once and then fades to the next page with no further touch. Both a touch and
 * a forward turn reach endAnimation, where armed lets only the first through. The reader can still
 * go back during the zoom, until lastLook clears canTurnBack.
 */
#include "book/pages/chapter3/chapter3_p12.h"

#include "book/toolkit/PLXMask.h"

namespace vantry {
namespace {

constexpr float zoomDuration = 9;
constexpr PerDevice<float> closeScale{.tablet = 2.5f, .phone = 3.5f};

}  // namespace

void chapter3_p12::registerElements() {
    registerReaders<View_chapter3_P12_maelisReader, View_chapter3_P12_circuloReader, PLXMaskReader>();
}

void chapter3_p12::onEnter() {
    StoryPage::onEnter();
    moveTextIntoPicture();
    maelis = inBackground<View_chapter3_P12_maelis>("maelis");
    circle = require<View_chapter3_P12_circulo>(this, "circulo");
    // On a phone the circle sits left of and above the centre: a 1000 by 500 screen puts it at
    // (425, 325).
    if (!manager->isIpad()) circle->setPosition(visibleSize().center() * Vec2{0.85f, 1.3f});
}

bool chapter3_p12::onTouchBegan(Touch*, Event*) {
    endAnimation();
    return true;
}

void chapter3_p12::turnBackPage() {
    if (canTurnBack) StoryPage::turnBackPage();
}

void chapter3_p12::endAnimation() {
    if (!std::exchange(armed, false)) return;
    circle->circleEntry.setTimeScale(1);
    const auto lastLook = [this] {
        canTurnBack = false;
        maelis->startAnimation();
    };
    // The zoom ends at 9 s, lastLook runs at once, and the fade is requested 2 s later, at 11 s.
    background()->runAction(sequence(easeInOut(scaleTo(zoomDuration, closeScale)), call(lastLook),
                                     after(2, [this] { fadeToNextPage(); })));
    setPageTrack(12.2f);
}

void chapter3_p12::fadeToNextPage() {
    whenTurningIsAllowed([this] {
        manager->setFadeTransition(true);
        // The hub's own turn, which leaves the torch and the direction of arrival as they are.
        manager->turnForwardPage();
    });
}

}  // namespace vantry
