/*
 * Runs the banner download against a local test server and checks which pictures are requested,
 * what is kept on disk and what the menu is offered. A published document carries a version and a
 * map of entries; a run compares it with the stored banners.plist, fetches the accepted pictures
 * and records the version once the set is complete. Tests that need a whole run use run(), while
 * the ones about the manager or the model work inside this process, where main-thread callbacks
 * must be run by hand.
 */
#include "book/online/PLXBannerManager.h"
#include "book/support/BookStage.h"
#include "book/support/Online.h"
#include "platform/base/MainThread.h"

namespace vantry {
namespace {

class Banners : public Online {
protected:
    static constexpr const char* document = "/banners_inApp/banners.json";

    /// Serves the banner's picture, and gives its entry with `changes` made.
    Value banner(const std::string& name, ValueMap changes = {}) {
        server.serve("/" + name + ".jpg", name + " picture");
        // insert() keeps keys that are already there, so the values in `changes` win over these
        // defaults.
        changes.insert({{"id", name},
                        {"for_android", true},
                        {"link", "https://example.org/" + name},
                        {"file_name", name + ".jpg"},
                        {"source", PLXConstants::contentServer + ("/" + name + ".jpg")}});
        return changes;
    }

    void publish(int version, const ValueMap& banners) {
        server.serve(document, Json::toText(ValueMap{{"version", version}, {"banner_images", banners}}));
    }
};

TEST_F(Banners, AreFetchedOncePerVersion) {
    // Two of the five entries qualify. The others are the book's own banner, one not meant for
    // Android, and one whose flag is the text "true" instead of a boolean.
    publish(3, {{"owl", banner("owl")},
                {"fox", banner("fox")},
                {"self", banner("vantry")},
                {"elsewhere", banner("bee", {{"for_android", false}})},
                {"mistyped", banner("ant", {{"for_android", "true"}})}});
    EXPECT_THAT(run(), ElementsAre("fox", "owl"));
    EXPECT_THAT(log, AllOf(HasSubstr("Saved -> owl"), HasSubstr("Saved -> fox")));
    EXPECT_EQ(home.read("data/banners/owl.jpg"), "owl picture");
    const Value first = stored("banners.plist");
    EXPECT_EQ(first["version"].asInt(), 3);
    EXPECT_THAT(first["banner_images"].asMap(), ElementsAre(Key("fox"), Key("owl")));
    EXPECT_THAT(first["banner_images"]["owl"].asMap(),
                ElementsAre(Key("file_name"), Key("id"), Key("link"), Key("source")));

    EXPECT_THAT(run(), IsEmpty());
    // The body names a newer version, yet with status 500 it must not count, so the stored list
    // and both pictures stay.
    server.reply(document, {.code = 500, .body = R"({"version": 9})"});
    run();
    EXPECT_EQ(stored("banners.plist"), first);
    EXPECT_THAT(filesIn(data / "banners"), ElementsAre("fox.jpg", "owl.jpg"));

    publish(4, {{"hare", banner("hare")}});
    EXPECT_THAT(run(), ElementsAre("hare"));
    // A new version replaces the whole set, so pictures it no longer names are deleted.
    EXPECT_THAT(filesIn(data / "banners"), ElementsAre("hare.jpg"));
}

TEST_F(Banners, AnIncompleteSetIsFetchedAgain) {
    publish(3, {{"owl", banner("owl")}, {"fox", banner("fox")}});
    server.reply("/fox.jpg", {.code = 500});
    run();
    // Version 0 marks the set as unfinished: the next run finds 3 in the document, sees a
    // difference and tries again.
    EXPECT_EQ(stored("banners.plist")["version"], Value(0));

    // Called for its side effect of serving the picture properly again; the returned entry is not
    // needed. The next run then asks for both pictures, including the owl that had already
    // arrived.
    banner("fox");
    EXPECT_THAT(run(), ElementsAre("fox", "owl"));
    EXPECT_EQ(stored("banners.plist")["version"], Value(3));
}

TEST_F(Banners, TakeTheDefaultsPlaceAndComeInTurn) {
    publish(
        1, {{"owl", banner("owl")}, {"all", banner("all", {{"link", PLXConstants::appStoreDeveloperPage}})}});
    connectThisProcess();
    BookStage stage;
    PLXBannerManager& manager = *PLXBannerManager::getInstance();
    const auto nextFour = [&] {
        // A sorted multiset keeps duplicates but drops the order, so the checks do not depend on
        // which banner comes first. Four draws from two banners must give each twice.
        std::multiset<std::pair<std::string, std::string>> banners;
        while (banners.size() < 4) {
            const PLXBannerImageModel next = manager.nextImage();
            banners.emplace(next.getPath(), next.getLink());
        }
        return banners;
    };
    // The pictures are several hand-overs away, and only one frame has run.
    EXPECT_THAT(nextFour(),
                Each(Pair("Menu/imagen_menu_bannerdefault_ipad.jpg", PLXConstants::googlePlayDeveloperPage)));

    MainThread::runUntilIdle();
    manager.processResponseFailed();  // With banners at hand, the default stays away.
    // A link to the developer page is passed on as it is, while the owl's gets the pid parameter
    // for the menu.
    const auto all = Pair(manager.getBannersFolder() + "all.jpg", PLXConstants::appStoreDeveloperPage);
    const auto owl = Pair(manager.getBannersFolder() + "owl.jpg", "https://example.org/owl?pid=vantry_Menu");
    EXPECT_THAT(nextFour(), ElementsAre(all, all, owl, owl));

    bool done = false;
    manager.comparePlistToJsonAsync([&] { done = true; });
    // The callback has run by the time the call returns, without the main thread being pumped
    // again.
    EXPECT_TRUE(done);
}

TEST_F(Banners, NamesFromOutsideReachNoOtherFileAndSteerNothing) {
    home.write("victim", "safe");
    // Seen from data/banners, "../../victim" is the file written above. The name stands both in
    // the stored set, whose files are removed on a new version, and in the new document, whose
    // files are written.
    const Value escaping = banner("up", {{"file_name", "../../victim"}});
    home.write("data/banners.plist",
               Plist::toText(ValueMap{{"version", 1}, {"banner_images", ValueMap{{"old", escaping}}}}));
    publish(2, {{"up", escaping},
                {"cut", banner("cut", {{"file_name", std::string("..\0x", 4)}})},
                {"nameless", banner("nameless", {{"file_name", 7}})},
                {"image_default", banner("default")},
                {"scalar", 5},
                {"JSON POST request", banner("tag")}});

    EXPECT_THAT(run(), ElementsAre("tag"));
    EXPECT_EQ(home.read("victim"), "safe");
    EXPECT_THAT(filesIn(data / "banners"), ElementsAre("tag.jpg"));
    // Refused entries do not leave the set incomplete: version 2 is recorded although one picture
    // of six entries was fetched.
    EXPECT_EQ(stored("banners.plist")["version"], Value(2));
}

TEST_F(Banners, RemovingTheDownloadsSparesThePackagedOne) {
    const std::string packaged = home.write(PLXBannerModel::defaultImagePath, "packaged");
    // The default path is relative, so it names the file just written only while the working
    // directory is the home folder. Elsewhere the file would survive whatever removeLocalInfo()
    // did.
    std::filesystem::current_path(home.path());
    PLXBannerModel set;
    set.addDefaultImage();
    set.removeLocalInfo();
    EXPECT_TRUE(std::filesystem::exists(packaged));

    set.createImagesContainer();
    EXPECT_EQ(set.getImagesAmount(), 0);
}

}  // namespace
}  // namespace vantry
