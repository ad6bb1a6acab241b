/*
 * Opens the link belonging to this book when a touch begins inside the review button's box, and
 * ignores touches elsewhere.
 */
#include "book/pages/chapter3/chapter3_p13.h"

#include "book/online/PLXAppsLinks.h"
#include "platform/base/Device.h"

namespace vantry {

void chapter3_p13::onEnter() {
    StoryPage::onEnter();
    reviewButton = inBackground("review");
}

bool chapter3_p13::onTouchBegan(Touch* touch, Event*) {
    if (reviewButton->getBoundingBox().contains(touch->getLocation())) {
        Device::openURL(PLXAppsLinks::getLink(bookModel().getBookName()));
    }
    return true;
}

}  // namespace vantry
