/*
 * Follows the remote ads from the server's documents to the picture cache. One document assigns
 * ads to slots, each ad has its own document with a version, and its picture is asked for by name,
 * device and language. What arrived is recorded in remoteAds.plist under the slot, next to a
 * single language for the whole file. A later run compares name, version and language with that
 * record and requests just the pictures that differ, so the tests mostly change one document and
 * look at what run() requested.
 */
#include "book/support/Online.h"

namespace vantry {
namespace {

class RemoteAds : public Online {
protected:
    RemoteAds() {
        // Most tests start from these two assignments; a later assignSlots() replaces them.
        assignSlots({{"slot1", "owl"}, {"slot2", "fox"}});
        publishAd("owl", 1, "owl picture");
        publishAd("fox", 1, "fox picture");
    }

    Value storedAds() const { return stored("remoteAds/remoteAds.plist"); }

    const BookOptions spanish{.language = "es", .settings = {{"language", "es"}}};
};

TEST_F(RemoteAds, AreFetchedAgainOnlyWhenSomethingChanged) {
    EXPECT_THAT(run(), ElementsAre("ad_fox_ipad_en", "ad_owl_ipad_en"));
    EXPECT_THAT(log, HasSubstr("Saved Ad -> owl for slot1"));
    EXPECT_EQ(home.read("data/remoteAds/slot2.jpg"), "fox picture");
    // The language sits among the slots as one more key, which is why a slot called "language" is
    // turned away in a later test.
    EXPECT_THAT(storedAds().asMap(), ElementsAre(Pair("language", "en"), Key("slot1"), Key("slot2")));
    EXPECT_EQ(storedAds()["slot1"], Value(ValueMap{{"ad name", "owl"},
                                                   {"version", 1},
                                                   {"link a", "https://example.org/owl/a"},
                                                   {"link b", "https://example.org/owl/b"},
                                                   {"link c", "https://example.org/owl/c"},
                                                   {"link d", "allapps"},
                                                   {"path", (data / "remoteAds/slot1.jpg").string()}}));
    EXPECT_THAT(run(), IsEmpty());

    publishAd("fox", 2);
    EXPECT_THAT(run(), ElementsAre("ad_fox_ipad_en"));

    publishAd("hare", 1);
    assignSlots({{"slot2", "hare"}});
    EXPECT_THAT(run(), ElementsAre("ad_hare_ipad_en"));
    // The new assignment mentions slot2 alone. A slot it leaves out keeps its ad and is not
    // cleared.
    EXPECT_EQ(storedAds()["slot1"]["ad name"].asString(), "owl");

    assignSlots({{"slot1", "owl"}, {"slot2", "hare"}});
    // Neither ad has a new version here; the change of language is enough to fetch both again, and
    // the second Spanish run then finds nothing to do.
    EXPECT_THAT(run(spanish), ElementsAre("ad_hare_ipad_es", "ad_owl_ipad_es"));
    EXPECT_THAT(run(spanish), IsEmpty());
}

TEST_F(RemoteAds, FallBackOnEnglishOnce) {
    server.reply("/remoteAds_inApp/owl/ad_owl_ipad_es.jpg", {.code = 404});
    server.reply("/remoteAds_inApp/fox/ad_fox_ipad_es.jpg", {.code = 404});
    server.reply("/remoteAds_inApp/fox/ad_fox_ipad_en.jpg", {.code = 404});
    // Each Spanish 404 leads to one English request. The owl's succeeds and fills slot1; the fox's
    // fails as well, is not repeated, and leaves slot2 without a file.
    EXPECT_THAT(run(spanish),
                ElementsAre("ad_fox_ipad_en", "ad_fox_ipad_es", "ad_owl_ipad_en", "ad_owl_ipad_es"));
    EXPECT_THAT(filesIn(data / "remoteAds"), ElementsAre("remoteAds.plist", "slot1.jpg"));
}

TEST_F(RemoteAds, APictureThatDidNotArriveIsAskedForAgain) {
    server.reply("/remoteAds_inApp/fox/ad_fox_ipad_en.jpg", {.code = 500});
    run();
    EXPECT_THAT(log, HasSubstr("No Conectado"));
    // Serves the same version 1 with a working picture. The fox must still be requested, so a
    // failed picture may not be recorded as present, while the owl is left alone.
    publishAd("fox", 1);
    EXPECT_THAT(run(), ElementsAre("ad_fox_ipad_en"));

    // The other slot records the new language for the whole file.
    server.reply("/remoteAds_inApp/fox/ad_fox.json", {.code = 500});
    EXPECT_THAT(run(spanish), ElementsAre("ad_owl_ipad_es"));
    publishAd("fox", 1);
    // The fox's version is unchanged and the file already says "es", so comparing just those two
    // would wrongly keep the English picture in slot2.
    EXPECT_THAT(run(spanish), ElementsAre("ad_fox_ipad_es"));
}

TEST_F(RemoteAds, NamesFromOutsideReachNoOtherFileAndSteerNothing) {
    publishAd("a b?c#d", 1);
    // Slot names become file names and plist keys. The first would leave the folder and the second
    // would overwrite the language entry, so the owl, named by these two alone, is not requested.
    // The last ad name has characters with a meaning in URLs that must reach the server as part of
    // the name.
    assignSlots({{"../../escaped", "owl"},
                 {"language", "owl"},
                 {"mistyped", 4},
                 {"JSON POST request links", "fox"},
                 {"odd", "a b?c#d"}});
    // The stored path points outside the cache folder. The new picture must go to the place
    // derived from the slot name, and the "../up" entry must vanish from the record.
    const ValueMap tampered{{"ad name", "old"}, {"path", (home.path() / "elsewhere.jpg").string()}};
    home.write("data/remoteAds/remoteAds.plist",
               Plist::toText(ValueMap{{"odd", tampered}, {"../up", tampered}}));

    EXPECT_THAT(run(), ElementsAre("ad_a b?c#d_ipad_en", "ad_fox_ipad_en"));
    EXPECT_THAT(filesIn(home.path()), Each(StartsWith("data/")));
    EXPECT_THAT(filesIn(data / "remoteAds"),
                ElementsAre("JSON POST request links.jpg", "odd.jpg", "remoteAds.plist"));
    EXPECT_THAT(storedAds().asMap(),
                ElementsAre(Key("JSON POST request links"), Pair("language", "en"), Key("odd")));
}

TEST_F(RemoteAds, DamagedDocumentsLeaveTheCacheAsItWas) {
    run();
    const Value ads = storedAds();
    const Value banners = stored("banners.plist");
    // These range from no content and cut-off JSON through binary data and very deep nesting to
    // well-formed JSON whose values have the wrong types.
    const std::string documents[] = {"",
                                     "{\"ads\": ",
                                     "[1]",
                                     picture(),
                                     std::string(200'000, '['),
                                     R"({"version": "9", "banner_images": [1], "ads": {"vantry": [2]}})"};
    for (const std::string& text : documents) {
        SCOPED_TRACE(text.substr(0, 20));
        server.serve("/banners_inApp/banners.json", text);
        server.serve("/remoteAds_inApp/owl/ad_owl.json", text);
        // The previous round left the damaged text in the slot document, so a good one is needed
        // first for the run to get as far as the owl's own document. The slot document is then
        // damaged in its turn.
        assignSlots({{"slot1", "owl"}});
        EXPECT_THAT(run(), IsEmpty());
        server.serve("/remoteAds_inApp/00.ads.json", text);
        EXPECT_THAT(run(), IsEmpty());
        EXPECT_EQ(storedAds(), ads);
        EXPECT_EQ(stored("banners.plist"), banners);
    }

    assignSlots({{"slot1", "owl"}});
    server.serve("/remoteAds_inApp/owl/ad_owl.json", "[1]");
    // Asking in Spanish must not change the stored language when no ad came through; otherwise the
    // English pictures would pass for Spanish ones.
    run(spanish);
    EXPECT_EQ(storedAds(), ads);
}

TEST_F(RemoteAds, AServerThatNeverAnswersHoldsNothingUp) {
    server.reply("/remoteAds_inApp/00.ads.json", {.fault = Fault::stall});
    server.reply("/banners_inApp/banners.json", {.fault = Fault::stall});
    auto book = Book::openAt("cover", 3, connected());
    // Waiting for both requests makes sure that they are hanging before time passes in the book.
    server.waitForRequests(2);
    book.wait(1);
    EXPECT_EQ(book.pageClass(), "cover_p3");
    // A request that is still open is not a failed one, so no connection error may be logged yet.
    EXPECT_THAT(book.log(), Not(HasSubstr("No Conectado")));
}

}  // namespace
}  // namespace vantry
