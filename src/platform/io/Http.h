#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantry {

struct HttpRequest {
    std::string url;
    /// Not sent: it comes back in the response.
    std::string tag;
    /// Whole lines, such as "Accept: text/plain".
    std::vector<std::string> headers;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
};

struct HttpResponse {
    std::string tag;
    /// 0 when no whole reply came; `error` then says why.
    int code = 0;
    std::string body;
    std::string error;

    bool succeeded() const { return code >= 200 && code < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// What a server may cost us before its request fails.
struct HttpLimits {
    std::chrono::milliseconds connectTime = std::chrono::seconds(30);
    std::chrono::milliseconds totalTime = std::chrono::seconds(120);
    std::size_t bodyBytes = 32 << 20;
    int redirects = 5;
};

}  // namespace vantry
