/*
 * Ties six buttons of the page's background to web addresses once the base page has entered.
 * `link` copies the address into the button's callback, so the string put together for the web
 * site outlives the call.
 */
#include "book/pages/credits/credits_p2.h"

#include "book/app/PLXConstants.h"
#include "platform/base/Device.h"
#include "platform/ui/Button.h"

namespace vantry {

void credits_p2::onEnter() {
    StoryPage::onEnter();
    link("subscribe", PLXConstants::subscriptionLink);
    link("tw", PLXConstants::microBlogLink);
    link("fb", PLXConstants::socialNetworkLink);
    link("pi", PLXConstants::pictureBoardLink);
    // Spanish gets "es", every other language "en".
    link("web", std::string(PLXConstants::webSiteLink) + (bookModel().getLanguage() == "es" ? "es" : "en"));
    link("tb", PLXConstants::blogLink);
}

void credits_p2::link(std::string_view button, const std::string& url) {
    inBackground<ui::Button>(button)->setTouchCallback([url](ui::Widget*, TouchPhase phase) {
        if (phase == TouchPhase::began) openLink(url);
    });
}

void credits_p2::openLink(const std::string& url) {
    Device::openURL(url);
}

}  // namespace vantry
