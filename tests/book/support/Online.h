#pragma once

#include <set>

#include "book/app/PLXConstants.h"
#include "book/support/Book.h"
#include "platform/io/HttpClient.h"
#include "platform/io/Json.h"
#include "platform/io/Plist.h"
#include "support/LoopbackServer.h"

namespace vantry {

/// Both of the book's servers on loopback, and one writable folder for any number of runs.
class Online : public Test {
protected:
    using Fault = LoopbackServer::Fault;

    static std::string hostOf(std::string_view url) { return std::string(url.substr(url.find("//") + 2)); }
    static std::string picture(int width = 4, int height = 4) {
        return Image(width, height, {200, 60, 40, 255}).encodePng();
    }

    BookOptions connected(BookOptions options = {}) const {
        options.data = data;
        for (const char* url : {PLXConstants::contentServer, PLXConstants::trackingServer}) {
            options.arguments.insert(options.arguments.end(),
                                     {"--connect-to", hostOf(url) + "=" + server.address()});
        }
        return options;
    }

    /// For a book inside the test's own process.
    void connectThisProcess() const {
        for (const char* url : {PLXConstants::contentServer, PLXConstants::trackingServer}) {
            HttpClient::instance().connectTo(hostOf(url), server.address());
        }
    }

    /// Starts the book and ends it when all is delivered. Gives the names of the pictures it asked for.
    std::multiset<std::string> run(BookOptions options = {}) {
        server.forgetRequests();
        auto book = Book::openAt("cover", 3, connected(std::move(options)));
        book.sync();
        log = book.log();
        return picturesRequested();
    }

    std::multiset<std::string> picturesRequested() const {
        std::multiset<std::string> names;
        for (const std::filesystem::path path : server.paths()) {
            if (path.extension() == ".jpg") names.insert(path.stem());
        }
        return names;
    }

    /// Publishes an ad with the links "https://example.org/NAME/a" to "/c" and "allapps".
    void publishAd(const std::string& name, int version, const std::string& image = picture()) {
        const std::string file = "/remoteAds_inApp/" + name + "/ad_" + name;
        const std::string link = "https://example.org/" + name;
        server.serve(file + ".json", Json::toText(ValueMap{{"version", version},
                                                           {"linkA", link + "/a"},
                                                           {"linkB", link + "/b"},
                                                           {"linkC", link + "/c"},
                                                           {"linkD", "allapps"}}));
        for (const char* kind : {"_ipad_en", "_ipad_es", "_iphone_en"})
            server.serve(file + kind + ".jpg", image);
    }

    void assignSlots(const ValueMap& slots) {
        const ValueMap books{{"vantry", slots}, {"other", ValueMap{{"slot9", "theirs"}}}};
        server.serve("/remoteAds_inApp/00.ads.json", Json::toText(ValueMap{{"ads", books}}));
    }

    Value stored(const std::string& name) const { return Plist::parse(home.read("data/" + name)); }

    /// Every file below `folder`, by its path from there.
    static std::set<std::string> filesIn(const std::filesystem::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_directory()) names.insert(entry.path().lexically_relative(folder));
        }
        return names;
    }

    LoopbackServer server;
    /// Holds the writable folder, so that a test can see what escapes from it.
    TempFolder home;
    const std::filesystem::path data = home.path() / "data";
    /// Of the last `run`.
    std::string log;
};

}  // namespace vantry
