#pragma once

#include <map>
#include <string>

#include "book/runtime/PLXNativeAlert.h"
#include "platform/plugins/Push.h"

namespace vantry {

/// Offers the link of a push message in an alert: at once, or when the reader is back.
class PLXPushNotificationListener : public Push::Listener {
public:
    static PLXPushNotificationListener* getInstance();

    void onNotification(bool isActive, const std::string& text, const std::string& extraData) override;
    void notifyApplicationWillEnterForeground();
    void handlePush();
    static void openURL(int tag, PLXNativeAlert::ButtonType button);

private:
    bool pending = false;
    std::string message;
    std::string additionalData;
    std::map<int, std::string> linksByAlert;
    int nextTag = 0;
};

}  // namespace vantry
