// The hub's request for a rating, made at the second start and, if declined, at the third.

#include "book/model/LabelStrings.h"
#include "book/online/PLXAppsLinks.h"
#include "book/runtime/PLXManager.h"
#include "platform/base/Device.h"
#include "platform/plugins/Analytics.h"

namespace vantry {

void PLXManager::showFirstRunAlerts() {
    constexpr int ratingAlertTag = 99;
    const int session = bookModel->getCounterSession();
    if (session != 2 && session != 3) return;

    const Value labels = readLabelStrings();
    const auto label = [&](const char* key) {
        return labels[key][bookModel->getLanguageForDevice()].asString();
    };
    if (label("ratingTitle").empty() || label("ratingMessage").empty()) return;

    PLXNativeAlert::showWithCallback(label("ratingTitle"), label("ratingMessage"), label("alertNO"),
                                     label("alertOK"), "", ratingAlertTag,
                                     std::bind_front(&PLXManager::makeRate, this));
}

void PLXManager::makeRate(int, PLXNativeAlert::ButtonType button) {
    if (button != PLXNativeAlert::ButtonType::positive) return;
    Device::openURL(PLXAppsLinks::getLink(bookModel->getBookName()));
    // The extra count steps over the third start, so a reader who has rated is not asked again.
    bookModel->setCounterSession(bookModel->getCounterSession() + 1);
    Analytics::logEvent("rating_message");
}

}  // namespace vantry
