#pragma once

#include <functional>
#include <string>

#include "platform/io/Http.h"

namespace vantry {

/// Posts the reading log to the tracking server.
class PLXOnlineManager {
public:
    static PLXOnlineManager* getInstance();

    void setSendLogsListener(std::function<void(bool accepted)> listener) { onResult = std::move(listener); }
    void sendLogs(std::string body);
    void onSendLogsRequestCompleted(const HttpResponse& response);

private:
    std::function<void(bool accepted)> onResult;
};

}  // namespace vantry
