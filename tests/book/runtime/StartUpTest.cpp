/*
 * Checks the book from outside: how it starts, what it does in the background and when it asks for
 * a rating. A test typically starts a Book with chosen options, drives it with taps and waits, and
 * compares the pages, events, plugin calls and stored settings that it reports. AlteredBook
 * supplies assets in which a test can replace or remove files. Assets must be altered before the
 * launch that reads them, and starts that belong together must share one data folder.
 */
#include "book/support/AlteredBook.h"
#include "book/support/BookStage.h"
#include "platform/io/Plist.h"

namespace vantry {
namespace {

TEST_ON_BOTH_DEVICES(StartUp, TheIntroFadesIntoTheFirstPage) {
    auto book = Book::launch({device});
    EXPECT_EQ(book.screen(), book.perDevice(Size{1536, 2048}, Size{640, 1136}));
    EXPECT_THAT(book.pluginCalls(),
                ElementsAre("Social.init", "Analytics.init", "Push.init", "Push.setInAppAlertsEnabled",
                            "Push.setListener", "Push.sendTag"));
    // pluginCalls() has handed these calls out already, so their arguments come from the history.
    // The indexes count in the list above: 3 is Push.setInAppAlertsEnabled and 5 is Push.sendTag.
    const std::vector<Value> calls = book.history("plugin");
    EXPECT_THAT(calls.at(3)["arguments"].asVector(), ElementsAre(Property(&Value::asBool, false)));
    EXPECT_THAT(calls.at(5)["arguments"].asVector(),
                ElementsAre(Property(&Value::asString, "inappuser"), Property(&Value::asString, "yes")));

    book.tap(book.center());
    // The tap does not cut the intro short: 1.9 s later it is still the page, and the cover takes
    // over only in the next 0.3 s.
    book.wait(1.9);
    EXPECT_EQ(book.pageClass(), "PLXVideoIntro");
    book.wait(0.3);
    EXPECT_EQ(book.pageClass(), "cover_p1");
    const Value fade = book.events("transition").at(0);
    EXPECT_EQ(fade["style"].asString(), "fade");
    EXPECT_EQ(fade["seconds"].asFloat(), 1.5f);
    EXPECT_FALSE(book.node("leftButton").visible());

    book.waitUntil(2.5);
    // 128 is half of the full opacity of 255, so the black node is halfway through its fade here.
    EXPECT_NEAR(book.node("black").opacity(), 128, 2);
    book.waitUntil(4.6);
    EXPECT_FALSE(book.has("black"));
}

// The screens are width x height @ dots per inch. 360x480@100 has a diagonal of 600 dots, or 6
// inches, and gets the phone's width of 640; 420x560@100 has 700 dots, exactly 7 inches, and
// already gets the tablet's 1536. The heights sit on both sides of a limit: 480 still takes 1x and
// 481 takes 2x, and likewise at 1136 and 2046.
TEST(StartUp, SevenInchesMakeATabletAndTheHeightPicksTheResolution) {
    const AlteredBook sample;
    const struct {
        const char* screen;
        float designWidth;
        const char* folder;
    } cases[] = {
        {"360x480@100", 640, "resources-1x"},    {"360x481@100", 640, "resources-2x"},
        {"640x1136@326", 640, "resources-2x"},   {"640x1137@326", 640, "resources-3x"},
        {"420x560@100", 1536, "resources-2x"},   {"1536x2046@264", 1536, "resources-3x"},
        {"1536x2047@264", 1536, "resources-4x"},
    };
    for (const auto& [screen, designWidth, folder] : cases) {
        // The one picture that the intro shows exists in the right folder only.
        const auto picture = std::filesystem::path(sample.folder()) / "Images/blackSolid.jpg";
        const auto moved = picture.parent_path() / folder / picture.filename();
        // resources-2x comes up in three cases; create_directory() does not fail on a folder that
        // is already there.
        std::filesystem::create_directory(moved.parent_path());
        std::filesystem::rename(picture, moved);

        auto book = Book::launch({.assets = sample.folder(), .arguments = {"--screen", screen}});
        EXPECT_EQ(book.screen().width, designWidth) << screen;
        EXPECT_THAT(book.missing(), IsEmpty()) << screen;
        // The cases share one sample, so the picture must go back before the next case moves it
        // elsewhere.
        std::filesystem::rename(moved, picture);
    }
}

TEST(StartUp, AnIntroThatCannotBePlayedGoesOnToTheBook) {
    const AlteredBook altered;
    altered.replace("Video/Intro 750x1334.mp4", "no video");
    auto book = Book::launch({.assets = altered.folder()});
    book.allowMissing("Intro");
    // The intro normally lasts about 2 s, so after 0.1 s the cover can be there only because the
    // intro was passed over.
    book.wait(0.1);
    EXPECT_EQ(book.pageClass(), "cover_p1");
}

TEST(StartUp, AnUnusableBookEndsWithALineThatNamesTheFile) {
    // Runs in the child process of EXPECT_EXIT. If the book kept running, the function would
    // return after 3 s and the death test would fail, because its statement did not exit.
    const auto launchWithout = [](const std::string& removed) {
        const AlteredBook altered;
        altered.remove(removed);
        BookStage stage({.assets = altered.folder()});
        stage.wait(3);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(launchWithout("Plist/BookModel-ipad.plist"), ExitedWithCode(1), "BookModel-ipad.plist\n$");
    // Without the scenes even the page that stands in for a missing one cannot be loaded, so that
    // page's file is the one named.
    EXPECT_EXIT(launchWithout("PLX/escenas"), ExitedWithCode(1), "NotFoundPage.csb\n$");
}

TEST(StartUp, WritesTheBooksStateToTheLog) {
    const auto book = Book::openAt("chapter1", 16, {.language = "es", .settings = {{"music", false}}});
    EXPECT_THAT(book.log(),
                AllOf(HasSubstr("\t- Book has 2 languages: en, es, \n"),
                      HasSubstr("\t- Current chapter is 2 (chapter1)\n"), HasSubstr("\t- Music active: No\n"),
                      HasSubstr("\t\t- chapter1 16/26\n\t\t- Text  chapter1_ipad_p16_es.png\n")));
}

TEST(Background, HoldsThePageAndEndsTheAnalyticsSessionUntilTheReturn) {
    auto book = Book::openAt("chapter1", 6);
    book.tap("campanilla");  // The bell rings for 2.4 s.
    book.background();
    EXPECT_THAT(book.pluginCalls(), ElementsAre("Analytics.endSession"));
    // The bell needs 2.4 s, so "sonar" after 10 s shows that the page's time stood still. The 3 s
    // after the return are enough for it to finish.
    book.wait(10);
    EXPECT_EQ(book.node("campanilla").animation(), "sonar");
    EXPECT_EQ(book.audio().musicVolume(), 0);

    book.foreground();
    EXPECT_THAT(book.pluginCalls(), ElementsAre("Analytics.startSession"));
    book.wait(3);
    EXPECT_EQ(book.node("campanilla").animation(), "reposo");
    // The music comes back low, and stays low until the next page.
    EXPECT_NEAR(book.audio().musicVolume(), 0.1, 0.001);
    book.turnForward();
    book.wait(0.5);
    EXPECT_NEAR(book.audio().musicVolume(), 0.5, 0.001);
}

/// Starts the book on the same data again and again, and tells at which starts it asked for a rating.
std::vector<int> startsThatAskForARating(const char* answer, BookOptions options = {}) {
    // One folder serves the four starts, which is how the session counter gets from one to the
    // next.
    const TempFolder data;
    options.data = data.path();
    std::vector<int> asked;
    for (int start = 1; start <= 4; ++start) {
        auto book = Book::open(options);
        if (book.history("alert").empty()) continue;
        asked.push_back(start);

        // Drops what the start itself reported, so that the links and plugin calls below come from
        // the answer alone.
        book.forgetEvents();
        book.answer(answer);
        const bool accepted = answer == std::string("positive");
        EXPECT_THAT(book.linksOpened(),
                    Conditional(accepted, ElementsAre(EndsWith("?pid=vantry_Ad&c=cover_1")), IsEmpty()));
        const std::vector<Value> calls = book.events("plugin");
        EXPECT_THAT(Book::column(calls, "call"),
                    Conditional(accepted, ElementsAre("Analytics.logEvent"), IsEmpty()));
        // A failed EXPECT does not end the test, so calls may still be empty here.
        if (accepted && !calls.empty()) {
            EXPECT_THAT(calls[0]["arguments"].asVector(),
                        ElementsAre(Property(&Value::asString, "rating_message")));
        }
        // Each start is counted as it opens the book; a rating counts one more, so that the next start is
        // past the third.
        EXPECT_EQ(book.settings()["counterSession"].asInt(), start + 1 + (accepted ? 1 : 0));
    }
    return asked;
}

// Declining at start 2 leaves the counter at 3, and start 3 asks again and leaves 4. Accepting at
// start 2 leaves it at 4 at once, so start 3 stays silent.
TEST(Rating, IsAskedAtTheSecondStartAndOnceMoreIfDeclined) {
    EXPECT_THAT(startsThatAskForARating("negative"), ElementsAre(2, 3));
    EXPECT_THAT(startsThatAskForARating("positive", {.language = "de"}), ElementsAre(2));
}

TEST(Rating, AsksInTheDevicesLanguageOrElseInEnglish) {
    const Value labels = Plist::read((Book::sampleFolder() / "Plist/LabelStrings.plist").string());
    const struct {
        const char* device;
        const char* shown;
    } languages[] = {{"es", "es"}, {"en", "en"}, {"de", "en"}};
    // With the book in Spanish, an alert in English on an English device shows that the device's
    // language decides. German stands for a language that falls back to English.
    for (const auto& [device, shown] : languages) {
        // The book itself is read in Spanish.
        auto book = Book::open(
            {.language = device,
             .settings = {
                 {"currentChapter", 1}, {"currentPage", 1}, {"counterSession", 2}, {"language", "es"}}});
        const Value alert = book.history("alert").at(0);
        for (const auto& [member, key] :
             {std::pair("title", "ratingTitle"), std::pair("message", "ratingMessage"),
              std::pair("negative", "alertNO"), std::pair("positive", "alertOK")}) {
            EXPECT_EQ(alert[member].asString(), labels[key][shown].asString()) << device << " " << member;
        }
        EXPECT_EQ(alert["neutral"].asString(), "") << device;
    }
}

TEST(Rating, IsSkippedWithoutItsTexts) {
    const AlteredBook altered;
    altered.replace("Plist/LabelStrings.plist", "");
    EXPECT_THAT(startsThatAskForARating("positive", {.assets = altered.folder()}), IsEmpty());
}

}  // namespace
}  // namespace vantry
