/*
 * Writes a small book description into a temporary assets folder and checks what the model makes
 * of it together with the stored settings. The fixture's constructor lays down a default book of
 * two chapters, with two and three pages, and most expected numbers follow from that layout.
 * Settings and the description are read when a model is created, so a test changes them first and
 * then calls create().
 */
#include "book/model/PLXBookModel.h"

#include "platform/base/Device.h"
#include "platform/io/FileUtils.h"
#include "platform/io/Plist.h"
#include "platform/io/Settings.h"
#include "support/Matchers.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

ValueMap chapter(const char* name, ValueVector pages) {
    return {{"ChapterName", name}, {"Pages", std::move(pages)}};
}

struct BookModel : Test {
    Stage stage{{1536, 2048}};
    TempFolder assets;
    Settings& settings = Settings::instance();

    BookModel() {
        FileUtils::instance().setAssetsFolder(assets.path());
        // Chapter one has a tracked page with music and an empty page. Chapter two has a biography
        // page, a tracked page and an empty one. Changing this layout shifts the positions and
        // tracking numbers expected below.
        describeBook(
            {chapter("First",
                     {ValueMap{{"Tracked", true}, {"TrackName", "Pags"}, {"TrackNumber", 4.5}, {"Audio", 2}},
                      ValueMap{}}),
             chapter("Second", {ValueMap{{"TrackedBio", true}}, ValueMap{{"Tracked", true}}, ValueMap{}})});
    }

    // Writing again replaces the constructor's book, which affects models created afterwards.
    void describeBook(ValueVector chapters) const {
        const ValueMap book{
            {"Chapters", std::move(chapters)},
            {"Settings", ValueMap{{"BookName", "tale"}, {"Languages", ValueVector{"fr", "es"}}}}};
        assets.write("Plist/BookModel-ipad.plist", Plist::toText(book));
    }
};

TEST_F(BookModel, TheFirstStartStoresTheDefaults) {
    ASSERT_TRUE(PLXBookModel::create());
    for (const char* key :
         {"currentChapter", "currentPage", "counterSession", "swipe", "music", "playingFX"}) {
        EXPECT_EQ(settings.getInt(key), 1) << key;
    }
}

TEST_F(BookModel, RepairsAStoredPositionThatTheBookLacks) {
    using Position = std::pair<int, int>;
    // The chapter is repaired before the page, and the page is then measured against the repaired
    // chapter. Stored {3, 2} becomes chapter 1 and keeps page 2, which exists there; {-1, 3} also
    // becomes chapter 1, but that has two pages, so the page falls back to 1.
    const std::pair<Position, Position> cases[] = {
        {{2, 3}, {2, 3}}, {{3, 2}, {1, 2}}, {{-1, 3}, {1, 1}}, {{2, 4}, {2, 1}}, {{2, 0}, {2, 1}}};
    for (const auto& [stored, expected] : cases) {
        settings.set("currentChapter", stored.first);
        settings.set("currentPage", stored.second);
        const auto model = PLXBookModel::create();
        EXPECT_EQ(Position(model->getCurrentChapter(), model->getCurrentPage()), expected);
        // The repaired position must also be written back, or the settings would go on holding a
        // page that the book lacks.
        EXPECT_EQ(Position(settings.getInt("currentChapter"), settings.getInt("currentPage")), expected);
    }
}

TEST_F(BookModel, PrefersTheStoredLanguageThenTheDevicesThenEnglish) {
    // The book lists fr and es, so the device's de gives way to en. A stored language wins even
    // when, like it, the book does not list it.
    const std::array<const char*, 3> cases[] = {{"", "es", "es"}, {"", "de", "en"}, {"it", "es", "it"}};
    for (const auto& [stored, device, expected] : cases) {
        settings.set("language", stored);
        Device::describe({.languageCode = device});
        EXPECT_EQ(PLXBookModel::create()->getLanguage(), expected);
    }
}

TEST_F(BookModel, NumbersTheTrackedPagesAcrossChapters) {
    const auto model = PLXBookModel::create();
    // Tracked pages count from 0 across the book, -1 marks an untracked page and 1000 the
    // biography. The biography takes no number of its own, so the tracked page after it gets 1,
    // not 2.
    EXPECT_THAT((std::vector{model->getTrackedPage(1, 1), model->getTrackedPage(1, 2),
                             model->getTrackedPage(2, 1), model->getTrackedPage(2, 2)}),
                ElementsAre(0, -1, 1000, 1));
}

TEST_F(BookModel, APageWithoutATrackNameKeepsTheNumberUnderItsChaptersName) {
    const auto model = PLXBookModel::create();
    const auto music = [&] {
        return std::tuple(model->getCurrentTrackName(), model->getCurrentTrackNumber(),
                          model->getCurrentAudio());
    };
    EXPECT_THAT(music(), FieldsAre("pags", 4.5f, 2));
    model->setCurrentPage(2);
    // Names come back in lower case. The number 4.5 stays from page 1 because page 2 has none,
    // whereas the audio does not carry over and drops to 0.
    EXPECT_THAT(music(), FieldsAre("first", 4.5f, 0));
}

TEST_F(BookModel, RefusesABookWithoutPages) {
    describeBook({});
    EXPECT_FALSE(PLXBookModel::create());
    // One chapter with a page does not make up for another without any.
    describeBook({chapter("First", {ValueMap{}}), chapter("Empty", {})});
    EXPECT_FALSE(PLXBookModel::create());
}

}  // namespace
}  // namespace vantry
