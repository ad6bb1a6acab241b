/*
 * Cycles pictures inside the menu's banner button. Two sprites lie one over the other: the shown
 * one waits, fades out to uncover the next, then takes over its texture and entry while another
 * picture is loaded below. The cycle restarts itself until stopBanner() cancels the actions.
 */
#include "book/app/PLXConstants.h"
#include "book/menu/PLXMenu.h"
#include "book/model/PLXBannerModel.h"
#include "book/online/PLXBannerManager.h"
#include "platform/action/Actions.h"

namespace vantry {
namespace {

constexpr float bannerDelay = 3;
constexpr float bannerFade = 1;

}  // namespace

void PLXMenu::loadBannerImages() {
    for (Banner* banner : {&shownBanner, &nextBanner}) {
        banner->sprite = Sprite::create();
        banner->sprite->setAnchorPoint({});
        banner->sprite->setScale(2);
        loadNextInto(*banner);
    }
    bannerButton->addChild(nextBanner.sprite, -1);
    // Both share one z-order, so the shown sprite, added last, covers the next one until it fades.
    bannerButton->addChild(shownBanner.sprite, -1);
}

void PLXMenu::loadNextInto(Banner& banner) {
    banner.entry = PLXBannerManager::getInstance()->nextImage();
    if (banner.sprite->setFile(banner.entry.getPath())) return;

    // The file has gone, or was never a picture. The link changes too, to lead where the picture promises.
    banner.entry = {.path = PLXBannerModel::defaultImagePath, .link = PLXConstants::googlePlayDeveloperPage};
    banner.sprite->setFile(banner.entry.getPath());
}

void PLXMenu::changeBannerImage() {
    shownBanner.sprite->runAction(
        sequence(delay(bannerDelay), fadeOut(bannerFade), call([this] { onBannerChangeImageFinished(); })));
}

void PLXMenu::onBannerChangeImageFinished() {
    shownBanner.sprite->setTexture(nextBanner.sprite->getTexture());
    shownBanner.sprite->setOpacity(255);
    // The entry moves along with the texture, so a tap opens the link of the picture on view.
    shownBanner.entry = nextBanner.entry;
    loadNextInto(nextBanner);
    changeBannerImage();
}

void PLXMenu::stopBanner() {
    if (shownBanner.sprite) shownBanner.sprite->stopAllActions();
}

}  // namespace vantry
