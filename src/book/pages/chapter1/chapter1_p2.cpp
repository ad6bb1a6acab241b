/*
 * Lets the reader slide a drawer whose body and front are separate nodes. Entering slides both
 * ajar, after which touches on the front may drag them. Each move places the two together and
 * picks the sound from where the finger wanted the drawer to go.
 */
#include "book/pages/chapter1/chapter1_p2.h"

#include <algorithm>
#include <cmath>

#include "book/views/chapter1/View_chapter1_P2_drag.h"

namespace vantry {
namespace {

constexpr PerDevice<float> minY{.tablet = 20, .phone = 60};
constexpr PerDevice<float> maxY{.tablet = 520, .phone = 330};
// The front keeps this distance above the body: on a tablet a body at 520 puts it at 662.
constexpr PerDevice<float> frontalOffsetY{.tablet = 142, .phone = 85};
constexpr PerDevice<float> ajar{.tablet = 100, .phone = 50};
constexpr float longestSilentMove = 8;

}  // namespace

void chapter1_p2::listenForTouches() {
    // After the swipe detector, and before the things in the drawer, which the furniture may be hiding.
    touchListener = EventDispatcher::instance().listen(1, touchHandlersOf(this));
}

void chapter1_p2::registerElements() {
    registerReaders<View_chapter1_P2_dragReader>();
}

void chapter1_p2::onEnter() {
    StoryPage::onEnter();
    cajon = inBackground("cajon");
    cajonFrontal = inBackground("cajonFrontal");
    cajonMesita = inBackground("cajonMesita");
    slideAjar(cajon);
    slideAjar(cajonFrontal);
    closeFX = loadFX("fx_chapter1_p2_cajoncierra");
    slideSound.start("fx_chapter1_p2_cajondesliza");
}

void chapter1_p2::slideAjar(Node* part) {
    // Both parts go down by the same amount, which keeps their distance. Dragging waits for the
    // end, or it would fight the running move.
    part->runAction(sequence(easeInOut(moveTo(2, part->getPosition() - Vec2{0, ajar})),
                             call([this] { canDrag = true; })));
}

void chapter1_p2::onExitTransitionDidStart() {
    StoryPage::onExitTransitionDidStart();
    touchListener.reset();
}

bool chapter1_p2::onTouchBegan(Touch* touch, Event* event) {
    // The menu pauses the page, but not a listener of fixed priority.
    if (!canDrag || !isActive()) return true;
    const Vec2 point = background()->convertToNodeSpace(touch->getLocation());
    const bool onFront = cajonFrontal->getBoundingBox().contains(point);
    if (onFront) isDragging = true;
    // The front and the furniture both keep the touch from the things behind them, but only the
    // front starts a drag.
    if (onFront || cajonMesita->getBoundingBox().contains(point)) event->stopPropagation();
    return true;
}

void chapter1_p2::onTouchMoved(Touch* touch, Event*) {
    if (!isDragging) return;
    const float deltaY = touch->getDelta().y;
    // Kept unclamped, since the overshoot is what tells that an end was hit. On a tablet, a body
    // at 515 moved by 10 gives 525: it stops at 520 and the closing sound plays.
    const float target = cajon->getPositionY() + deltaY;
    placeDrawer(std::clamp<float>(target, minY, maxY));

    if (target < minY) {
        slideSound.mute();
    } else if (target > maxY) {
        slideSound.mute();
        if (std::exchange(canPlayCloseFX, false)) playFX(closeFX);
    } else {
        // Only a move that ends within the range arms the closing sound again, so pushing on
        // against the end does not repeat it.
        canPlayCloseFX = true;
        if (std::abs(deltaY) > longestSilentMove) slideSound.hearFor(0.1f);
    }
}

void chapter1_p2::placeDrawer(float y) {
    cajon->setPositionY(y);
    cajonFrontal->setPositionY(y + frontalOffsetY);
}

}  // namespace vantry
