/*
 * Takes the in-app campaign manager through starts, failures and early destruction, with a local
 * server providing the campaign document and its pictures. Starting the manager requests the
 * document; an accepted one leads to a picture request, and the finished picture leads to the
 * settings that let the campaign show. Those steps arrive as main-thread callbacks, so a test
 * decides how far a start gets by how long it runs them. The manager is a singleton, and
 * destroying it stands for ending one session while settings and files remain.
 */
#include <thread>

#include "book/online/PLXInAppCampaignManager.h"
#include "book/support/BookStage.h"
#include "book/support/Online.h"
#include "platform/base/MainThread.h"
#include "platform/io/Settings.h"

namespace vantry {
namespace {

class Campaign : public Online {
protected:
    Campaign() {
        connectThisProcess();
        for (const char* language : {"en", "es"}) {
            // The body is the language code, so the saved file's content tells which picture was
            // chosen. The space and question mark in the name have to survive being put into a
            // request path.
            server.serve("/campaigns_inApp/new year?/new year?_ipad_" + std::string(language) + ".jpg",
                         language);
        }
    }

    // Fetched anew on each use, since a kept reference would dangle after destroyInstance().
    static PLXInAppCampaignManager& manager() { return *PLXInAppCampaignManager::getInstance(); }

    /// Publishes the campaign with `changes` made, and starts a new manager on it.
    void start(ValueMap changes = {}) {
        changes.insert({{"campaign_name", "new year?"},
                        {"version", 1},
                        {"active", true},
                        {"link", "https://example.org/year"},
                        {"excluded_apps", ValueVector{"other", 3}},
                        {"languages", ValueVector{"en", "es"}}});
        server.serve(document, Json::toText(changes));
        // Forgetting earlier requests lets a test count the pictures of this start alone. The
        // callbacks are left for the caller to run.
        server.forgetRequests();
        PLXInAppCampaignManager::destroyInstance();
        manager().start(&bookModel());
    }

    static constexpr const char* document = "/campaigns_inApp/00.campaign_android.json";
    BookStage stage{{.language = "es"}};
};

TEST_F(Campaign, FollowsItsDocumentFromStartToStart) {
    const struct {
        const char* what;
        ValueMap changes;
        const char* fetched;
        // The rows build on each other's stored state. "Over" and "excluded" carry version 5 but
        // must not record it, or "unchanged", back at version 1, would fetch again. In "newer",
        // languages is a text and not a list, so Spanish is not found in it and the English
        // picture is taken.
        bool canShow;
    } starts[] = {
        {"new", {}, "new year?_ipad_es", true},
        {"over", {{"active", false}, {"version", 5}}, nullptr, false},
        {"unchanged", {}, nullptr, true},
        {"excluded", {{"excluded_apps", ValueVector{"vantry"}}, {"version", 5}}, nullptr, false},
        {"newer, not in Spanish", {{"version", 2}, {"languages", "es"}}, "new year?_ipad_en", true},
        {"mistyped", {{"active", 1}}, nullptr, false},
        {"without a picture", {{"campaign_name", "spring"}}, "spring_ipad_es", false},
    };
    for (const auto& [what, changes, fetched, canShow] : starts) {
        SCOPED_TRACE(what);
        start(changes);
        MainThread::runUntilIdle();
        EXPECT_EQ(picturesRequested(),
                  fetched ? std::multiset<std::string>{fetched} : std::multiset<std::string>{});
        EXPECT_EQ(manager().canShowCampaign(), canShow);
        EXPECT_EQ(Settings::instance().getBool("can show campaign"), canShow);
    }
    // The last row failed to get its picture, so the file, name and version from the "newer" row
    // must still be in place.
    EXPECT_EQ(stage.data.read("campaign/campaign_image.jpg"), "en");
    EXPECT_EQ(Settings::instance().getString("campaign name"), "new year?");
    EXPECT_EQ(Settings::instance().getInt("campaign version"), 2);
}

TEST_F(Campaign, OutlastsABrokenServerAndShowsOnce) {
    start();
    MainThread::runUntilIdle();
    for (const int code : {500, 200}) {
        // "[]" is valid JSON but not an object, so a 200 with it must count as little as a 500.
        // start() is avoided here because it would serve the good document again.
        server.reply(document, {.code = code, .body = "[]"});
        PLXInAppCampaignManager::destroyInstance();
        manager().start(&bookModel());
        MainThread::runUntilIdle();
        EXPECT_TRUE(manager().canShowCampaign());
    }
    manager().setCampaignHasBeenShown(true);
    EXPECT_FALSE(manager().canShowCampaign());
}

TEST_F(Campaign, NothingReachesADestroyedManager) {
    // The document, the picture and the end of its writing are handed over one after the other.
    const std::function<bool()> isOnItsWay[] = {
        [] { return true; },
        [] { return !manager().getLink().empty(); },
        [&] { return !filesIn(stage.data.path() / "campaign").empty(); },
    };
    for (const auto& reached : isOnItsWay) {
        start();
        while (!reached()) {
            MainThread::runPosted();
            // Network and file work happens on other threads, so the loop gives them time between
            // rounds of callbacks.
            std::this_thread::yield();
        }
        const Value recorded = Settings::instance().get("campaign name");
        PLXInAppCampaignManager::destroyInstance();
        // With a new instance in place, a late callback that looked up the singleton would find a
        // manager to act on. The recorded name must stay the same even then.
        PLXInAppCampaignManager::getInstance();
        MainThread::runUntilIdle();
        EXPECT_EQ(Settings::instance().get("campaign name"), recorded);
    }
}

}  // namespace
}  // namespace vantry
