#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/io/Http.h"

namespace vantry {

/// Sends `http` and `https` requests side by side on a thread of its own. Call it from the main thread.
class HttpClient {
public:
    static HttpClient& instance();

    HttpClient();
    /// Drops the requests in flight without waiting for them; their callbacks never run.
    ~HttpClient();

    /// `callback` runs once, on the main thread, and never before this returns.
    void send(HttpRequest request, HttpCallback callback);

    /// Sends the later requests for `host` to `address` ("127.0.0.1:8080") as plain HTTP.
    void connectTo(const std::string& host, const std::string& address);
    void setLimits(const HttpLimits& newLimits) { limits = newLimits; }

private:
    class Worker;

    std::map<std::string, std::string> routes;
    HttpLimits limits;
    std::unique_ptr<Worker> worker;
};

}  // namespace vantry
