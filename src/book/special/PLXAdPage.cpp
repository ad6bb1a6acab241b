/*
 * Shows a campaign's picture and then leads on to the book. `firstTap` decides what a touch on the
 * page does: open the link while it is set, start the book afterwards.
 */
#include "book/special/PLXAdPage.h"

#include <utility>

#include "book/online/PLXInAppCampaignManager.h"
#include "book/runtime/PLXManager.h"
#include "book/runtime/Require.h"
#include "platform/base/Device.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

namespace vantry {

bool PLXAdPage::init() {
    if (!Node::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

void PLXAdPage::onEnter() {
    Node::onEnter();
    showPicture();
    require<ui::Button>(this, "closeButton")->setTouchCallback([this](ui::Widget*, TouchPhase phase) {
        if (phase != TouchPhase::began) return;
        // Keeps a touch that also reaches `onTouchBegan` from opening the link.
        firstTap = false;
        hub().startupPage();
    });
}

void PLXAdPage::showPicture() {
    Sprite* picture = Sprite::create(PLXInAppCampaignManager::getInstance()->getImagePath());
    if (!picture) return;
    picture->setScale(2);
    // On a phone the picture hangs down from "PH" by the middle of its top edge.
    if (!hub().isIpad()) picture->setAnchorPoint({0.5f, 1});
    require(this, "PH")->addChild(picture);
}

bool PLXAdPage::onTouchBegan(Touch*, Event*) {
    if (std::exchange(firstTap, false)) {
        Device::openURL(PLXInAppCampaignManager::getInstance()->getLink());
    } else {
        hub().startupPage();
    }
    return true;
}

}  // namespace vantry
