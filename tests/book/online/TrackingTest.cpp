/*
 * Feeds the reading log with page changes and frame times, and checks the JSON file it keeps and
 * the posts it sends. Time on a page is folded into the log at intervals and on entering the
 * background; sections are kept as bits of one number. The log goes to the file, and from there on
 * to the server once it holds a section, and a 200 answer subtracts what was posted. Most tests
 * drive a manager directly, the last one runs the whole book twice over the same data folder.
 */
#include "book/online/PLXLoggingManager.h"
#include "book/support/Online.h"
#include "platform/base/MainThread.h"
#include "platform/io/FileUtils.h"

namespace vantry {
namespace {

constexpr const char* newLog = R"({"userCode":0,"sections":0,"seconds":0.0,"idBook":7,"bio":0})";

class Tracking : public Online {
protected:
    Tracking() {
        connectThisProcess();
        FileUtils::instance().setWritablePath(data);
        server.serve("/tracking/track", "");
    }

    /// In frames of a quarter of a second, which add up exactly.
    void read(int trackingNumber, float seconds) {
        manager.setPage(trackingNumber);
        for (; seconds > 0; seconds -= 0.25f) manager.update(0.25f);
    }

    std::vector<Value> posts() {
        // Running the callbacks first lets an empty result mean that no post is still on its way.
        MainThread::runUntilIdle();
        std::vector<Value> bodies;
        for (const auto& request : server.requests()) bodies.push_back(Json::parse(request.body));
        return bodies;
    }

    std::string file() const { return home.read("data/tracking_log_stacked.json"); }

    PLXLoggingManager manager;
};

TEST_F(Tracking, NotesSectionsTheBiographyAndTheTime) {
    manager.init(nullptr);
    EXPECT_EQ(file(), newLog);
    for (const int page : {0, 3, 30, 31, 40, -1, 1000}) read(page, 2.25f);
    read(5, 1);  // left before a fold
    read(-1, 0.5f);
    manager.enterBackground();
    // Bits 0, 3 and 30 add up to 1 + 8 + 1073741824. Pages 31 and 40 lie beyond the mask and set
    // no bit, yet their time counts, as does that of -1. Seven stays of 2.25 seconds and the last
    // 0.5 give 16.25; the second on page 5 is lost, along with its section.
    EXPECT_EQ(file(), R"({"userCode":0,"sections":1073741833,"seconds":16.25,"idBook":7,"bio":1})");
}

TEST_F(Tracking, SavesEveryMinuteAndPostsOnlyWithASection) {
    manager.init(nullptr);
    read(-1, 60);
    // Exactly 60 seconds is not yet enough; the next frame passes the minute and saves.
    EXPECT_EQ(file(), newLog);
    read(-1, 0.25f);
    EXPECT_NE(file(), newLog);

    // These two minutes hold no section and so post nothing. On page 2 the 90 seconds alone do not
    // suffice either, but one more frame does, with bit 2 giving sections 4.
    read(-1, 120);
    read(2, 90);
    EXPECT_THAT(posts(), IsEmpty());
    read(2, 0.25f);
    ASSERT_THAT(posts(), SizeIs(1));
    EXPECT_EQ(posts()[0]["sections"].asInt(), 4);
    EXPECT_EQ(server.requests()[0].contentType, "application/json; charset=utf-8");
    EXPECT_EQ(file(), R"({"userCode":0,"sections":0,"seconds":0,"idBook":7,"bio":0})");
}

TEST_F(Tracking, OnlyA200TakesAwayAndOnlyWhatWasPosted) {
    manager.init(nullptr);
    read(0, 2.25f);
    // 204 is a success code too, but the log must be kept for it just as for 500.
    for (const int code : {500, 204}) {
        server.reply("/tracking/track", {.code = code});
        manager.sendData();
        MainThread::runUntilIdle();
    }

    server.serve("/tracking/track", "");
    manager.sendData();
    // This reading happens while the answer is still waiting to be handled. Clearing the log on
    // success would lose it; subtracting the posted section 1 and 2.25 seconds leaves section bit
    // 1 and 4.5 seconds.
    read(1, 4.5f);
    EXPECT_THAT(posts(), AllOf(SizeIs(3), Each(posts().front())));
    EXPECT_EQ(file(), R"({"userCode":0,"sections":2,"seconds":4.5,"idBook":7,"bio":0})");
}

TEST_F(Tracking, AStoredLogGoesOnAndADamagedOneStartsAnew) {
    const std::string whole =
        R"({"userCode":18446744073709551615,"sections":6,"seconds":1.5,"idBook":7,"bio":1})";
    const std::string damaged[] = {"",
                                   "[]",
                                   whole.substr(0, 40),
                                   std::string(200'000, '['),
                                   R"({"sections":1})",
                                   R"({"userCode":0,"sections":"6","seconds":1,"idBook":7,"bio":0})"};
    for (const std::string& text : damaged) {
        home.write("data/tracking_log_stacked.json", text);
        manager.loadJson();
        EXPECT_EQ(file(), newLog) << text.substr(0, 80);
    }

    home.write("data/tracking_log_stacked.json", whole);
    PLXLoggingManager nextRun;
    // Going to the background before init() must not write an empty log over the stored one.
    nextRun.enterBackground();
    nextRun.init(nullptr);
    nextRun.enterBackground();
    EXPECT_EQ(file(), whole);
}

TEST_F(Tracking, WhatWasReadOfflineIsPostedByALaterRun) {
    {
        auto offline = Book::openAt("chapter1", 1, {.data = data});
        offline.wait(1);
        offline.background();
    }
    auto book = Book::openAt("cover", 3, connected());
    book.sync();
    // posts() parses the body of every recorded request, so those made at startup are dropped
    // first.
    server.forgetRequests();
    book.wait(180);
    book.sync();
    ASSERT_THAT(posts(), SizeIs(1));
    EXPECT_EQ(server.requests()[0].host, hostOf(PLXConstants::trackingServer));
    EXPECT_EQ(posts()[0]["sections"].asInt(), 1);
    // The total covers both runs: about 1 second offline and 180 online, with room for startup
    // time.
    EXPECT_NEAR(posts()[0]["seconds"].asDouble(), 181.5, 1.5);
    EXPECT_EQ(Json::parse(file())["sections"].asInt(), 0);
}

}  // namespace
}  // namespace vantry
