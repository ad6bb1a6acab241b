/*
 * Puts a slot's picture in place of the page's own background, and turns a tap into a link by the
 * quarter it lands in. Touches are counted from finger down to finger up, so that a group of
 * fingers acts once. The swipe detector can veto a tap, and the veto ends with the next finger
 * that lifts or is cancelled.
 */
#include "book/special/PLXRemoteAdPage.h"

#include "book/online/PLXRemoteAdsManager.h"
#include "book/runtime/PLXSwipe.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"

namespace vantry {
namespace {

constexpr PerDevice<float> pictureScale{.tablet = 1.6f, .phone = 1.0f};

/// Clockwise from the upper left. A centre line counts as left or lower.
int quadrantAt(Vec2 point) {
    const Vec2 center = visibleSize().center();
    if (point.y > center.y) return point.x > center.x ? 1 : 0;
    return point.x > center.x ? 2 : 3;
}

}  // namespace

bool PLXRemoteAdPage::init() {
    if (!PLXPage::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

void PLXRemoteAdPage::onEnter() {
    PLXPage::onEnter();
    slot = customPropertyOf(*this);
    showPicture();
    // The detector forgets this when the page starts to leave.
    PLXSwipe::sharedPLXSwipe()->setOnSwipeDetected([this] { tapAllowed = false; });
}

void PLXRemoteAdPage::showPicture() {
    picture = Sprite::create(PLXRemoteAdsManager::getInstance()->getImagePathForSlot(slot));
    // Without a picture the background stays, and `onTouchEnded` opens nothing.
    if (!picture) return;
    removeChild(getChildByName("background"));
    picture->setScale(pictureScale);
    picture->setPosition(visibleSize().center());
    addChild(picture);
}

bool PLXRemoteAdPage::onTouchBegan(Touch*, Event*) {
    // Only the first finger of a group arms the tap. With two fingers the count goes 0, 1, 2; the
    // first to lift opens the link and disarms, and the second finds nothing armed.
    if (touchesDown++ == 0) touchArmed = true;
    return true;
}

void PLXRemoteAdPage::onTouchEnded(Touch* touch, Event*) {
    if (touchArmed && tapAllowed && picture) {
        touchArmed = false;
        const int quadrant = quadrantAt(touch->getLocation());
        const std::string link = PLXRemoteAdsManager::getInstance()->getLinksForSlotAndTap(slot, quadrant);
        logLine("%s", link.c_str());
        Device::openURL(link);
    }
    // This must follow the check above, because it lifts the veto that the check reads.
    liftFinger();
}

void PLXRemoteAdPage::liftFinger() {
    tapAllowed = true;
    --touchesDown;
}

}  // namespace vantry
