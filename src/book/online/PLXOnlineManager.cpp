/*
 * Posts a JSON body to the tracking server and hands the listener one yes or no per answer.
 */
#include "book/online/PLXOnlineManager.h"

#include "book/app/PLXConstants.h"
#include "platform/base/Immortal.h"
#include "platform/io/HttpClient.h"

namespace vantry {

PLXOnlineManager* PLXOnlineManager::getInstance() {
    static Immortal<PLXOnlineManager> manager;
    return manager.get();
}

void PLXOnlineManager::sendLogs(std::string body) {
    HttpClient::instance().send({.url = std::string(PLXConstants::trackingServer) + "/tracking/track",
                                 .headers = {"Content-Type: application/json; charset=utf-8"},
                                 .body = std::move(body)},
                                std::bind_front(&PLXOnlineManager::onSendLogsRequestCompleted, this));
}

void PLXOnlineManager::onSendLogsRequestCompleted(const HttpResponse& response) {
    // Only code 200 counts as accepted; anything else, such as 204 or 500, is reported as false.
    // Without a listener the answer is dropped.
    if (onResult) onResult(response.code == 200);
}

}  // namespace vantry
