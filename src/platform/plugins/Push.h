#pragma once

#include <string>
#include <string_view>

/// The push-notification plug-in. Main thread only.
namespace vantry::Push {

/// Hears the service's messages, and its answers to requests.
class Listener {
public:
    virtual ~Listener() = default;

    virtual void onSendTag(bool /*success*/, const std::string& /*key*/, const std::string& /*message*/) {}
    virtual void onGetTags(const std::string& /*json*/) {}
    virtual void onIdsAvailable(const std::string& /*userId*/, const std::string& /*pushToken*/) {}
    virtual void onPostNotification(bool /*success*/, const std::string& /*message*/) {}
    /// `isActive`: the app is in the foreground. `additionalData` is whatever text the sender attached.
    virtual void onNotification(bool isActive, const std::string& message,
                                const std::string& additionalData) = 0;
};

void init();
/// Whether the service shows its own alert for a message that arrives in the foreground.
void setInAppAlertsEnabled(bool enabled);
/// The listener must stay alive until it is replaced.
void setListener(Listener* listener);
void sendTag(std::string_view key, std::string_view value);
/// Asks the reader for the permission to send messages.
void registerForPushNotifications();

/// The shell hands over a message that has arrived.
void deliver(bool isActive, const std::string& message, const std::string& additionalData);

}  // namespace vantry::Push
