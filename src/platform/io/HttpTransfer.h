#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/base/MainThread.h"
#include "platform/io/Http.h"

struct curl_slist;

namespace vantry {

/// In lower case and without a final dot.
std::string canonicalHost(std::string host);

/// One request of the HTTP client on its way. It follows redirects itself, hop by hop, so that every
/// address passes the same checks and routes as the first.
class HttpTransfer {
public:
    using Routes = std::map<std::string, std::string>;

    HttpTransfer(HttpRequest request, HttpCallback callback, const HttpLimits& limits, Routes routes);

    /// The library's handle of the current hop.
    void* handle() const { return easy.get(); }

    /// False when the response is final.
    bool prepareHop();
    /// Takes the library's result code.
    void finishHop(int result);
    /// Hands the callback and the response over to the main thread.
    void deliver();

private:
    struct Cleanup {
        void operator()(void* easy) const;
        void operator()(curl_slist* lines) const;
    };
    using Lines = std::unique_ptr<curl_slist, Cleanup>;

    static Lines toLines(const std::vector<std::string>& lines);
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);
    bool aim();
    void configure();
    void redirect(const char* target, long code);
    bool fail(std::string why);

    MainThread::PendingWork pending;
    HttpRequest request;
    HttpCallback callback;
    HttpLimits limits;
    Routes routes;
    HttpResponse response;
    bool finished = false;
    Lines headers;
    Lines route;
    std::unique_ptr<void, Cleanup> easy;
};

}  // namespace vantry
