/*
 * Finds its buttons once on entry and tests each touch against their boxes. The button that is hit
 * decides the link, and an empty link means that nothing opens.
 */
#include "book/special/PLXSpam.h"

#include "book/app/PLXConstants.h"
#include "book/online/PLXAppsLinks.h"
#include "book/runtime/Require.h"
#include "platform/base/Device.h"

namespace vantry {

bool PLXSpam::init() {
    if (!PLXTextPage::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

void PLXSpam::onEnter() {
    PLXTextPage::onEnter();
    Node* buttons = require(this, "bg");
    reviewButton = buttons->getChildByName("review");
    subscribeButton = buttons->getChildByName("subscribe");
    sponsorButton = buttons->getChildByName("sponsor");
}

bool PLXSpam::onTouchBegan(Touch* touch, Event*) {
    if (const std::string link = linkAt(touch->getLocation()); !link.empty()) Device::openURL(link);
    return true;
}

std::string PLXSpam::linkAt(Vec2 point) const {
    // A bounding box is in the parent's space and the point in the screen's. They compare directly
    // only because "bg" is neither moved nor scaled. A button that the scene leaves out is null
    // and is never hit.
    const auto hits = [point](Node* button) { return button && button->getBoundingBox().contains(point); };
    // Where buttons overlap, the first one tested wins: review, subscribe, sponsor.
    if (hits(reviewButton)) return PLXAppsLinks::getLink(bookModel().getBookName());
    if (hits(subscribeButton)) return PLXConstants::subscriptionLink;
    if (!hits(sponsorButton)) return {};
    return bookModel().getLanguage() == "es" ? PLXConstants::sponsorshipLinkSpanish
                                             : PLXConstants::sponsorshipLinkEnglish;
}

}  // namespace vantry
