/*
 * Serves canned replies over HTTP and records each request for the test to inspect. The server
 * listens on a thread of its own and its handlers share `State` with the test, so replies,
 * requests and the stop flag are touched only under the mutex. One condition variable announces
 * both a new request and the end of the server.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <future>
#include <mutex>

#include <httplib.h>

// The server library is not instrumented, so ThreadSanitizer cannot see the guards of its local statics.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    // The sanitizer's runtime looks this function up by name, so it has to stay visible and keep C
    // linkage.
    return "race:libcpp-httplib.so";
}

namespace vantry {

struct LoopbackServer::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    bool stopping = false;

    httplib::Server server;
    int port = 0;
    std::future<bool> listening;

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The request is recorded before any fault takes effect, so `waitForRequests` also sees
        // one whose reply stalls.
        requests.push_back({request.method, request.get_header_value("Host"), request.path,
                            request.get_header_value("Content-Type"), request.body});
        changed.notify_all();

        // Taken as a copy, because the stalled wait below releases the mutex and the test may
        // replace the entry meanwhile.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.code = 404};
        if (reply.fault == Fault::stall) changed.wait(lock, [this] { return stopping; });
        response.status = reply.code;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        setBody(response, reply);
    }

    static void setBody(httplib::Response& response, const Reply& reply) {
        const char* type = "application/octet-stream";
        if (reply.fault == Fault::truncate) {
            // A body of 3 bytes is announced as 4; returning false then breaks the transfer off.
            // The reply is captured by value since the provider runs after `answer` has returned.
            response.set_content_provider(reply.body.size() + 1, type,
                                          [reply](auto, auto, httplib::DataSink& sink) {
                                              sink.write(reply.body.data(), reply.body.size());
                                              return false;
                                          });
        } else if (reply.fault == Fault::flood) {
            // Never reports that it is done, so the body repeats until a write to the client
            // fails.
            response.set_chunked_content_provider(type, [reply](auto, httplib::DataSink& sink) {
                return sink.write(reply.body.data(), reply.body.size());
            });
        } else {
            response.set_content(reply.body, type);
        }
    }
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto answer = std::bind_front(&State::answer, state.get());
    state->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // An idle connection would hold up the server's end.
    state->server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known and a failure can be thrown
    // from here.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("No free port on the loopback interface");
    state->listening = std::async(std::launch::async, [this] { return state->server.listen_after_bind(); });
    // A stop that came before the start would be lost.
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a stalled handler from missing it between its
        // check and its wait. Handlers must be woken before the server can finish, and the thread
        // must end before `State` goes away.
        const std::scoped_lock lock(state->mutex);
        state->stopping = true;
    }
    state->changed.notify_all();
    state->server.stop();
    state->listening.wait();
}

std::string LoopbackServer::address() const {
    return "127.0.0.1:" + std::to_string(state->port);
}

void LoopbackServer::reply(const std::string& path, Reply answer) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = std::move(answer);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

std::vector<std::string> LoopbackServer::paths() const {
    std::vector<std::string> result;
    for (const Request& request : requests()) result.push_back(request.path);
    return result;
}

void LoopbackServer::forgetRequests() {
    const std::scoped_lock lock(state->mutex);
    state->requests.clear();
}

// Counts from the last `forgetRequests` and has no time limit: it blocks until enough requests
// have come.
void LoopbackServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [&] { return state->requests.size() >= count; });
}

}  // namespace vantry
