/*
 * Checks title pages and pages without play of their own: when a title's animation and music
 * start, where title and text stand, and what a visit to the cover's last page asks of the system.
 * Tests of timing read the state on both sides of the moment concerned; tests of layout compare it
 * with one value per device, the tablet's first.
 */
#include "book/support/Book.h"

namespace vantry {
namespace {

TEST_ON_BOTH_DEVICES(TitlePage, PlaysItsTitleInPlaceOfTheFirstTurn) {
    auto book = Book::openAt("chapter2", 1, {device});
    book.wait(20);
    EXPECT_EQ(book.page().animation(), "portadilla2") << "the title waits on its first frame";

    // The first turn is spent on the title's animation, so the page stays; an empty animation name
    // then shows that it has ended, and the next tap turns to page 2.
    book.turnForward();
    book.wait(20);
    EXPECT_EQ(book.pageClass(), "portadilla");
    EXPECT_EQ(book.page().animation(), "");

    book.tapForward();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 2);
}

TEST(TitlePage, StartsItsChaptersMusicAfterAPause) {
    const struct {
        const char* chapter;
        double delay;
        float track;
        const char* parameter;
    } titles[] = {
        {"chapter1", 0, 1, "pags_ch1"}, {"chapter2", 3, 2, "pags_ch2_a"}, {"chapter3", 2, 4, "pags_ch3"}};
    for (const auto& [chapter, delay, track, parameter] : titles) {
        auto book = Book::enterAt(chapter, 1);
        if (delay > 0) {
            // Chapter 2 has a delay of 3: its track is not yet set at 2.9 s and is set by 3.1 s.
            book.waitUntil(delay - 0.1);
            EXPECT_NE(book.audio().musicParameter("track"), track) << chapter;
        }
        book.wait(0.2);
        EXPECT_EQ(book.audio().musicParameter("track"), track) << chapter;
        EXPECT_EQ(book.audio().musicParameter(parameter), 1) << chapter;
    }
}

TEST(TitlePage, LeavesTheMusicToThePageTurnedBackTo) {
    auto book = Book::openAt("chapter3", 1);
    // Chapter 3's cue comes at 2 s. Had it already played, turning back could no longer show that
    // it is dropped.
    ASSERT_LT(book.pageTime(), 2) << "the chapter's music is still to come";
    const float chapterParameter = book.audio().musicParameter("pags_ch3");
    book.turnBack();
    // Three seconds carry the book past the moment when the title's cue was due.
    book.wait(3);
    EXPECT_EQ(book.pageClass(), "chapter2_p29");
    const AudioState music = book.audio();
    for (const auto& [name, value] : book.modelMusic("chapter2", 29)) {
        EXPECT_EQ(music.musicParameter(name), value) << name;
    }
    EXPECT_EQ(music.musicParameter("pags_ch3"), chapterParameter) << "the title's cue stays unplayed";
}

TEST_ON_BOTH_DEVICES(TitlePage, StandsItsTitleOnTheFootOfTheScreen) {
    auto book = Book::openAt("chapter3", 1, {device});
    const NodeState title = book.page().node("Skeleton");
    EXPECT_FLOAT_EQ(title.scaleX(), book.perDevice(1.0f, 0.65f));
    EXPECT_FLOAT_EQ(title.scaleY(), book.perDevice(1.0f, 0.65f));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(title.position(), (Vec2{book.screen().width / 2, book.perDevice(0.0f, -190.0f)}));
}

TEST(PlainPage, TheCoversLastAsksWhetherItMaySendMessagesAtEveryVisit) {
    auto book = Book::openAt("cover", 3);
    for (int visit = 1; visit <= 2; ++visit) {
        book.turnForward();
        // Exactly one request per visit: the second round would find none if the page remembered
        // having asked.
        EXPECT_THAT(book.pluginCalls(), ElementsAre("Push.registerForPushNotifications")) << visit;
        book.turnBack();
    }
}

TEST_ON_BOTH_DEVICES(PlainPage, ShowsItsTextInTheReadersLanguage) {
    auto book = Book::openAt("chapter1", 16, {device, "es"});
    // The text is taken to be the page's last child.
    const NodeState text = book.page().children().back();
    EXPECT_EQ(text.image(), book.perDevice("text_chapter1_ipad_p16_es", "text_chapter1_iphone_p16_es"));
    EXPECT_NEAR(text.box().size.width, book.screen().width, 0.1);
    EXPECT_THAT(text.position(), book.center());
}

}  // namespace
}  // namespace vantry
