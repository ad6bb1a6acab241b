/*
 * Settles both the text and the link on entry, so that a touch only has to compare heights.
 */
#include "book/special/PLXEndOfVolume.h"

#include "book/online/PLXAppsLinks.h"
#include "book/runtime/Require.h"
#include "platform/base/Device.h"

namespace vantry {

bool PLXEndOfVolume::init() {
    if (!PLXTextPage::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

void PLXEndOfVolume::onEnter() {
    PLXTextPage::onEnter();
    if (const std::string choice(customPropertyOf(*this)); choice == "0") {
        removeText();
    } else if (!choice.empty()) {
        renderText(textImage->getParent(), textImage->getPosition(), choice, 255);
    }
    link = PLXAppsLinks::getLink(requireChildAt(this, 0)->getName());
}

bool PLXEndOfVolume::onTouchBegan(Touch* touch, Event*) {
    // Heights count from the bottom edge: on a screen 800 high, a touch at 399 opens the link and
    // one at 400 does not.
    if (touch->getLocation().y < visibleSize().height / 2) Device::openURL(link);
    return true;
}

}  // namespace vantry
