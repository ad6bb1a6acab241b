#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vantry {

/// A real HTTP server on 127.0.0.1 that lasts as long as the test. A path that is not served gives 404.
class LoopbackServer {
public:
    enum class Fault {
        none,
        /// Never answers.
        stall,
        /// Announces more bytes than it sends.
        truncate,
        /// Sends the body over and over.
        flood,
    };

    struct Reply {
        int code = 200;
        std::string body;
        std::string location;
        Fault fault = Fault::none;
    };

    struct Request {
        std::string method;
        std::string host;
        std::string path;
        std::string contentType;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "127.0.0.1:PORT", as `HttpClient::connectTo` and `--connect-to` take it.
    std::string address() const;

    /// From now on, and for any method.
    void reply(const std::string& path, Reply answer);
    void serve(const std::string& path, std::string body) { reply(path, {.body = std::move(body)}); }

    /// What has been asked for so far, in order.
    std::vector<Request> requests() const;
    std::vector<std::string> paths() const;
    void forgetRequests();
    void waitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace vantry
