/*
 * Requests to the push service end as journal entries, while a message travels the other way:
 * `deliver` passes it straight to the one listener that was set last.
 */
#include "platform/plugins/Push.h"

#include "platform/plugins/PluginCall.h"

namespace vantry::Push {
namespace {

Listener* currentListener = nullptr;

}  // namespace

void init() {
    recordPluginCall("Push.init");
}

void setInAppAlertsEnabled(bool enabled) {
    recordPluginCall("Push.setInAppAlertsEnabled", {enabled});
}

void setListener(Listener* listener) {
    recordPluginCall("Push.setListener");
    currentListener = listener;
}

void sendTag(std::string_view key, std::string_view value) {
    recordPluginCall("Push.sendTag", {key, value});
}

void registerForPushNotifications() {
    recordPluginCall("Push.registerForPushNotifications");
}

void deliver(bool isActive, const std::string& message, const std::string& additionalData) {
    // Without a listener the message is dropped, not kept for one set later.
    if (currentListener) currentListener->onNotification(isActive, message, additionalData);
}

}  // namespace vantry::Push
