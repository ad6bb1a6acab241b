/*
 * Runs the HTTP client against a server on this machine, to which the fixture routes the host
 * content.invalid. Most tests use fetch(), which sends one request, lets the main thread run until
 * idle and returns the only reply. Replies are delivered from within runUntilIdle(), so a test
 * that uses send() directly has to call it too. The later tests destroy the client, or end the
 * whole process, while a request is still open.
 */
#include "platform/io/HttpClient.h"

#include <cstdlib>
#include <thread>

#include "platform/base/MainThread.h"
#include "support/LoopbackServer.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Fault = LoopbackServer::Fault;

// The name is reserved and never resolves, so without the route no request to it could succeed.
const std::string site = "https://content.invalid";

class Http : public Test {
protected:
    Http() { client->connectTo("content.invalid", server.address()); }

    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        client->send(std::move(request),
                     [&, main = std::this_thread::get_id()](const HttpResponse& response) {
                         EXPECT_EQ(std::this_thread::get_id(), main);
                         responses.push_back(response);
                     });
        // The reply may not come from inside send(), even for an address that is refused at once.
        EXPECT_THAT(responses, IsEmpty());
        MainThread::runUntilIdle();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    LoopbackServer server;
    // Optional so that a test can destroy it early. Declared after the server, it is destroyed
    // first, while the server still runs.
    std::optional<HttpClient> client{std::in_place};
};

TEST_F(Http, GetsAndPostsBytesUnchangedPastAnyProxy) {
    // Nothing is expected to answer at this port, so a client that obeyed the variable would fail.
    // It stays set for later tests in the same process.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    // The NUL and the bytes that are not UTF-8 would reveal any handling of the body as text.
    const std::string bytes = "a\0b"s + std::string(200'000, '\xff');
    server.serve("/a.jpg", bytes);

    const HttpResponse response = fetch({.url = site + "/a.jpg", .tag = "picture"});
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.tag, "picture");
    EXPECT_TRUE(response.body == bytes);

    // No method is given: the body is what makes this a POST.
    fetch({.url = site + "/track", .headers = {"Content-Type: application/json"}, .body = "{\0}"s});
    EXPECT_THAT(server.requests(),
                ElementsAre(FieldsAre("GET", "content.invalid", "/a.jpg", "", ""),
                            FieldsAre("POST", "content.invalid", "/track", "application/json", "{\0}"s)));
}

TEST_F(Http, SucceedsOn2xxOnly) {
    for (const auto& [code, succeeded] :
         {std::pair{200, true}, {204, true}, {304, false}, {404, false}, {500, false}}) {
        server.reply("/", {.code = code});
        const HttpResponse response = fetch({.url = site + "/"});
        // The code is kept for replies that count as failed too.
        EXPECT_EQ(response.code, code);
        EXPECT_EQ(response.succeeded(), succeeded) << code;
    }
}

TEST_F(Http, FollowsRedirectsAndKeepsAPostOnlyWhereAsked) {
    server.reply("/first", {.code = 307, .body = "moved", .location = "/second"});
    server.reply("/second", {.code = 302, .body = "moved", .location = "https://Content.invalid/third"});
    server.serve("/third", "here");

    // The 307 repeats the POST with its body, while the 302 turns it into a GET without one. The
    // capital in Content.invalid must not keep the route from applying.
    EXPECT_EQ(fetch({.url = site + "/first", .body = "log"}).body, "here");
    EXPECT_THAT(server.requests(),
                ElementsAre(FieldsAre("POST", _, "/first", _, "log"),
                            FieldsAre("POST", _, "/second", _, "log"), FieldsAre("GET", _, "/third", _, "")));
}

TEST_F(Http, BadAddressesAndBadServersGiveAFailedReplyWithoutABody) {
    const TempFolder folder;
    const std::string secret = "file://" + folder.write("secret", "secret");
    // If the address with a NUL in it were cut there, it would lead to this page and succeed.
    server.serve("/fine", "fine");
    server.reply("/short", {.body = "half", .fault = Fault::truncate});
    server.reply("/flood", {.body = std::string(1000, 'x'), .fault = Fault::flood});
    server.reply("/loop", {.code = 302, .location = "/loop"});
    // The file exists, so following this redirect would put its contents into the reply.
    server.reply("/to-file", {.code = 302, .location = secret});
    server.reply("/to-nowhere", {.code = 302, .location = "http://other.invalid/"});
    // This host has a route but nothing that answers, unlike other.invalid, which has no route and
    // fails as unknown.
    client->connectTo("closed.invalid", "127.0.0.1:1");
    client->setLimits({.bodyBytes = 10'000});

    const std::pair<std::string, const char*> cases[] = {
        {"", "Not an http"},
        {secret, "Not an http"},
        {site + "/fine\0.jpg"s, "Not an http"},
        {site + "/to-file", "Not an http"},
        {"https://other.INVALID./", "does not exist"},
        {site + "/to-nowhere", "does not exist"},
        {"http://closed.invalid/", "connect"},
        {site + "/short", "partial"},
        {site + "/flood", "too large"},
        {site + "/loop", "Too many redirects"},
    };
    for (const auto& [url, error] : cases) {
        // Even /short, which does send part of a body, must end with code 0 and an empty body, so
        // that nobody takes half a reply for a whole one.
        EXPECT_THAT(fetch({.url = url, .tag = "tag"}), FieldsAre("tag", 0, "", HasSubstr(error))) << url;
    }
}

TEST_F(Http, AStalledServerTimesOut) {
    server.reply("/", {.fault = Fault::stall});
    client->setLimits({.totalTime = 100ms});
    EXPECT_THAT(fetch({.url = site + "/"}), FieldsAre(_, 0, "", HasSubstr("Timeout")));
}

TEST_F(Http, AStalledRequestHoldsUpNeitherOthersNorTheEnd) {
    server.reply("/stall", {.fault = Fault::stall});
    client->send({.url = site + "/stall"}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Makes sure that the stalled request has reached the server before the next one is sent.
    server.waitForRequests(1);

    const auto start = std::chrono::steady_clock::now();
    bool answered = false;
    client->send({.url = site + "/"}, [&](const HttpResponse&) {
        // Destroys the client from within its own callback, which then still has to set
        // `answered`. The stalled request is dropped without its callback being called.
        client.reset();
        answered = true;
    });
    // Would not return while the stalled request was still waiting; destroying the client is what
    // frees it.
    MainThread::runUntilIdle();
    EXPECT_TRUE(answered);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(Http, IdleMeansThatRequestsStartedByRepliesAreAnsweredToo) {
    int answers = 0;
    for (int i = 0; i < 4; ++i) {
        // No reply is set up for this path, so the server answers 404. Each outer reply starts one
        // more request, which runUntilIdle() has to wait for as well.
        client->send({.url = site + "/"}, [&](const HttpResponse&) {
            client->send({.url = site + "/"},
                         [&](const HttpResponse& response) { answers += response.code == 404; });
        });
    }
    MainThread::runUntilIdle();
    EXPECT_EQ(answers, 4);
}

void exitWithARequestInFlight() {
    LoopbackServer server;
    server.reply("/", {.fault = Fault::stall});
    HttpClient::instance().connectTo("content.invalid", server.address());
    // The shared client lives until the process ends, so it is torn down during exit with this
    // request open.
    HttpClient::instance().send({.url = site + "/"}, {});
    server.waitForRequests(1);
    // If the exit hangs, the alarm kills the process, and the test sees a signal instead of code
    // 0.
    alarm(10);
    std::exit(0);
}

TEST(HttpDeathTest, TheProcessEndsCleanlyWithARequestInFlight) {
    // This style starts the test program afresh for the child instead of going on from a fork,
    // which is unreliable once threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern also demands that the child writes nothing to its error output.
    EXPECT_EXIT(exitWithARequestInFlight(), ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace vantry
