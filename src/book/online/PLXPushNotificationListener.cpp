/*
 * Shows a push message as an alert, right away if the app is active and otherwise on its return to
 * the foreground, and opens the message's link if the reader agrees. At most one message waits,
 * while links of alerts already shown are kept by tag, so that each answer finds its own.
 */
#include "book/online/PLXPushNotificationListener.h"

#include <utility>

#include "platform/base/Device.h"
#include "platform/base/Immortal.h"
#include "platform/base/Log.h"
#include "platform/io/Json.h"

namespace vantry {

PLXPushNotificationListener* PLXPushNotificationListener::getInstance() {
    static Immortal<PLXPushNotificationListener> listener;
    return listener.get();
}

void PLXPushNotificationListener::onNotification(bool isActive, const std::string& text,
                                                 const std::string& extraData) {
    logLine("OneSignal: message => %s", text.c_str());
    logLine("OneSignal: additionalData => %s", extraData.c_str());
    message = text;
    additionalData = extraData;
    // This one replaces any that was waiting, and must not be shown a second time in its place.
    pending = !isActive;
    if (isActive) handlePush();
}

void PLXPushNotificationListener::notifyApplicationWillEnterForeground() {
    if (std::exchange(pending, false)) handlePush();
}

void PLXPushNotificationListener::handlePush() {
    const Value data = Json::parse(additionalData);
    // Without both a link and a title in the data no alert appears.
    if (!data["url"].isString() || !data["title"].isString()) return;
    PLXNativeAlert::showWithCallback(data["title"].asString(), message, "Cancel", "OK", "", nextTag, openURL);
    // The alert went out with this same number, 0 for the first, and the counter then moves on.
    linksByAlert[nextTag++] = data["url"].asString();
}

void PLXPushNotificationListener::openURL(int tag, PLXNativeAlert::ButtonType button) {
    if (button != PLXNativeAlert::ButtonType::positive) return;
    // Taking the link out of the map means that a tag opens it once.
    if (const auto link = getInstance()->linksByAlert.extract(tag)) Device::openURL(link.mapped());
}

}  // namespace vantry
