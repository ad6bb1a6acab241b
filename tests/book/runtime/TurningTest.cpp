/*
 * Covers turning pages by arrow, swipe and direct request: which page follows, which transition
 * and sound go with it, what is stored and how damaged pages behave. Tests with a Book watch it
 * from outside through its events and settings, while those with a BookStage call the hub, the
 * model and the audio in this process. The stored place changes as soon as a turn is requested,
 * before its transition ends, so a test can check it without finishTurning(), but needs that call
 * before it looks at the new page.
 */
#include <csignal>

#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXPage.h"
#include "book/support/AlteredBook.h"
#include "book/support/BookStage.h"
#include "platform/io/Plist.h"
#include "support/SceneFile.h"

namespace vantry {
namespace {

using Position = std::pair<int, int>;

// Chapter and page both count from 1, and the cover is chapter 1. So "chapter1" is chapter 2,
// "chapter3" is 4 and "extras" is 8.
Position storedPosition(const Value& settings) {
    return {settings["currentChapter"].asInt(), settings["currentPage"].asInt()};
}

Position storedPosition(const Book& book) {
    return storedPosition(book.settings());
}

// Compares style and seconds as one pair, with FloatEq allowing for rounding in the seconds.
auto IsTransition(const char* style, float seconds) {
    return ResultOf(
        [](const Value& event) { return std::pair(event["style"].asString(), event["seconds"].asFloat()); },
        Pair(style, FloatEq(seconds)));
}

TEST_ON_BOTH_DEVICES(Turning, CrossesAChaptersEndBothWaysAndRemembersThePlace) {
    const TempFolder data;
    {
        // The inner block ends this book before the data is opened again below. From cover page 4
        // it goes to (2, 1), back to (1, 4) and on to (1, 3), which is why the second book opens
        // at cover_p3.
        auto book = Book::openAt("cover", 4, {.device = device, .data = data.path()});
        const float seconds = book.perDevice(1.0f, 0.8f);
        book.swipeForward();
        EXPECT_EQ(storedPosition(book), Position(2, 1));
        book.finishTurning();
        EXPECT_EQ(book.pageClass(), "portadilla");

        book.turnBack();
        book.swipeBack();
        book.finishTurning();
        EXPECT_THAT(book.events("transition"),
                    ElementsAre(IsTransition("page-forward", seconds), IsTransition("page-back", seconds),
                                IsTransition("page-back", seconds)));
        EXPECT_THAT(book.soundsPlayed(),
                    ElementsAre("FX_turnPageForward", "FX_turnPageBack", "FX_turnPageBack"));
    }
    EXPECT_EQ(Book::open({.device = device, .data = data.path()}).pageClass(), "cover_p3");
}

// strace kills the book at its Nth renaming of a draft into place, which ends each write of a file. It counts
// every file's: its path filter would look only at the draft's name, which is new each time. The C library
// renames through whichever call the processor has (aarch64 has no `rename`), and uses that one alone, so
// strace, which counts each call apart, counts the renamings.
TEST(Turning, AKillAtAnyWriteLeavesStoredAPlaceThatTheReaderWasAt) {
    const TempFolder saved;
    auto before = Book::openAt("chapter1", 26, {.data = saved.path()});
    // A touch starts the page's finale, which turns with a fade.
    std::string walk = "[\"wait\",4]\n";
    // The walk goes from (2, 26) forward to (3, 1) and back again. Both arrows are measured on the
    // first page, though the left one is pressed on the next.
    for (const auto& [arrow, seconds] : {std::pair("rightButton", 8), std::pair("leftButton", 2)}) {
        const Vec2 point = before.pointOn(arrow);
        const std::string at = std::to_string(point.x) + "," + std::to_string(point.y);
        walk += "[\"down\"," + at + "]\n[\"up\"," + at + "]\n[\"wait\"," + std::to_string(seconds) + "]\n";
    }
    // The book must have ended before its folder is copied, so that each round starts from
    // finished files.
    before.quit();

    std::vector<Position> stored;
    // Round N kills the book at renaming N, since stored holds N - 1 places by then. The first
    // round that ends with status 0 had fewer than N renamings, so it made the whole walk and
    // closes the loop.
    for (bool killed = true; killed;) {
        ASSERT_LT(stored.size(), 20u) << "The walk does not end";
        const TempFolder data;
        std::filesystem::copy(saved.path(), data.path(), std::filesystem::copy_options::recursive);
        // The leak check cannot work under a tracer.
        const std::string renamings = "?rename,?renameat,?renameat2";
        Process book({"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-f", "-qq", "-o", "/dev/null", "-e",
                      "trace=" + renamings, "-e",
                      "inject=" + renamings + ":signal=KILL:when=" + std::to_string(stored.size() + 1),
                      buildFolder() / "vantry", "--control", "--data", data.path()});
        book.writeLine(walk);
        const int status = book.finish();
        // 128 + SIGKILL, or 137, stands for an end by that signal. Another status would mean that
        // the book or strace failed by itself.
        ASSERT_THAT(status, AnyOf(0, 128 + SIGKILL)) << book.log();
        killed = status != 0;
        stored.push_back(storedPosition(Plist::read((data.path() / "settings.plist").string())));
    }
    EXPECT_THAT(stored, Each(AnyOf(Position(2, 26), Position(3, 1))));
    // Without this, a book that never stored the turn forward would pass the check above.
    EXPECT_THAT(stored, Contains(Position(3, 1)));
    EXPECT_EQ(stored.back(), Position(2, 26));
}

TEST(Turning, EveryRequestAndTheMenuSwitchTheTorchOff) {
    auto book = Book::openAt("cover", 3);
    const std::pair<const char*, void (Book::*)()> requests[] = {{"forward arrow", &Book::tapForward},
                                                                 {"back arrow", &Book::tapBack},
                                                                 {"swipe forward", &Book::swipeForward},
                                                                 {"swipe back", &Book::swipeBack},
                                                                 {"menu", &Book::tapMenu}};
    // The requests come in pairs that undo each other, and the menu does not move the place, so
    // the book ends at (1, 3) where it began.
    for (const auto& [request, make] : requests) {
        (book.*make)();
        EXPECT_THAT(Book::column(book.events("torch"), "on"), ElementsAre("false")) << request;
        book.finishTurning();
    }
    EXPECT_EQ(storedPosition(book), Position(1, 3));

    auto last = Book::openAt("extras", 3);
    last.swipeForward();
    EXPECT_THAT(Book::column(last.events("torch"), "on"), ElementsAre("false")) << "on the last page too";
}

// If the second tap counted too, the book would end at page 24.
TEST(Turning, TwoRequestsInOneFrameTurnOnce) {
    auto book = Book::openAt("chapter1", 22);
    book.tapForward();
    book.tapForward();
    book.finishTurning();
    EXPECT_EQ(book.pageClass(), "chapter1_p23");
}

TEST(Turning, StopsAtBothEndsOfTheBook) {
    auto first = Book::openAt("cover", 1);
    first.swipeBack();
    EXPECT_EQ(storedPosition(first), Position(1, 1));

    auto last = Book::openAt("extras", 3);
    EXPECT_FALSE(last.node("rightButton").visible());
    last.swipeForward();
    EXPECT_EQ(storedPosition(last), Position(8, 3));
}

TEST(Turning, AnArrowShowsOnlyWhileItIsPressed) {
    auto book = Book::openAt("cover", 3);
    book.down(book.pointOn("rightButton"));
    EXPECT_EQ(book.node("rightButton").opacity(), 255);
    // A cancelled touch hides the arrow again and does not count as a press, so the page stays.
    book.cancel(book.center());
    EXPECT_EQ(book.node("rightButton").opacity(), 0);
    EXPECT_EQ(storedPosition(book), Position(1, 3));
}

TEST_ON_BOTH_DEVICES(Swipe, MustBeQuickAndLongAndGoesByItsLastMove) {
    auto book = Book::openAt("chapter1", 23, {device});
    // A stroke of 0.41 of the width turns on a tablet and one of 0.39 does not; on a phone it is
    // 0.51 against 0.49. The time limit lies between 0.48 and 0.5 s. In the last two strokes only
    // the final move differs: ending with a vertical move turns nothing, and ending with a move of
    // 0.01 to the right turns back, although the stroke as a whole went left.
    const float enough = book.perDevice(0.41f, 0.51f);
    const struct {
        std::vector<Vec2> path;  // in fractions of the screen, from (0.8, 0.5)
        double seconds;
        int turned;
    } strokes[] = {
        {{{-enough, 0}}, 0.48, +1},           {{{-enough, 0}}, 0.5, 0},
        {{{0.02f - enough, 0}}, 0.1, 0},      {{{-0.7f, 0}, {-0.7f, 0.1f}}, 0.1, 0},
        {{{-0.7f, 0}, {-0.69f, 0}}, 0.1, -1},
    };
    for (const auto& [path, seconds, turned] : strokes) {
        // Read anew for each stroke, since the earlier ones may have turned the page.
        const int before = storedPosition(book).second;
        const auto pointAt = [&](Vec2 offset) { return book.at(0.8f + offset.x, 0.5f + offset.y); };
        book.down(pointAt({}));
        for (const Vec2 offset : path) book.move(pointAt(offset));
        book.wait(seconds);
        book.up(pointAt(path.back()));
        book.finishTurning();
        EXPECT_EQ(storedPosition(book).second - before, turned) << path.back() << " in " << seconds << " s";
    }
}

// The finger travels 1100 to the left, about 0.72 of a tablet's width of 1536, which is well over
// what a swipe needs there.
void swipeForward(const Stage& stage, int finger) {
    stage.down({1300, 1000}, finger);
    stage.move({200, 1000}, finger);
    stage.up({200, 1000}, finger);
}

TEST(Swipe, FollowsOneFingerAndLetsGoOfItHoweverItEnds) {
    BookStage stage;
    stage.openAt("chapter1", 22);
    stage.down({700, 700});
    // Finger 0 is still down, so the swipe of finger 1 is ignored.
    swipeForward(stage, 1);
    EXPECT_EQ(bookModel().getCurrentPage(), 22);

    stage.cancel({700, 700});
    swipeForward(stage, 1);
    EXPECT_EQ(bookModel().getCurrentPage(), 23);

    // Outlasts the 1 s that a turn takes on a tablet.
    stage.wait(1.1);
    stage.down({700, 700});
    // The finger lifts while swiping is switched off. The detector must let go of it even so, or
    // the next swipe would be ignored like the first.
    hub().setCanSwipe(false);
    stage.up({700, 700});
    hub().setCanSwipe(true);
    swipeForward(stage, 1);
    EXPECT_EQ(bookModel().getCurrentPage(), 24);
}

TEST(Turning, ARequestedTransitionHoldsForOneTurn) {
    BookStage stage;
    stage.openAt("chapter1", 22);
    // The single frame lets the new scene start; the turns do not wait for each other's
    // transitions to end. Where two transitions are requested, cross-fade wins over fade and fade
    // over slide, whatever the order of the calls. The fourth turn requests nothing and gets the
    // ordinary one, which shows that the earlier requests are used up.
    const auto turn = [&](auto request) {
        request();
        hub().turnForwardPage();
        stage.runFrames(1);
    };
    turn([] { hub().setFadeTransition(true), hub().setCrossFadeTransition(true); });
    turn([] { hub().setSlideInTransition(true), hub().setFadeTransition(true); });
    turn([] { hub().setSlideInTransition(true); });
    turn([] {});
    EXPECT_THAT(stage.journal("transition"),
                ElementsAre(IsTransition("cross-fade", 1.2f), IsTransition("fade", 2.4f),
                            IsTransition("slide", 1.2f), IsTransition("page-forward", 1)));
    // Of the four turns only the ordinary one makes a sound.
    EXPECT_THAT(stage.journal("sound"), SizeIs(1));
}

TEST(Turning, AFadeGoesThroughTheRequestedColour) {
    BookStage stage({.phone = true});
    stage.openAt("chapter1", 22);
    hub().setFadeTransition(true);
    hub().setFadeTransitionColor({255, 0, 0});
    hub().turnForwardPage();
    // Half of the 2.4 s that a fade takes, when the colour covers the screen. The point is the
    // middle of a phone's 640x1136.
    stage.wait(1.2);
    EXPECT_THAT(stage.pixelAt({320, 568}), IsColorNear(pixels::red, 10));
}

TEST(Turning, APageThatIsLeavingTurnsNothing) {
    BookStage stage;
    auto& page = dynamic_cast<PLXPage&>(stage.openAt("chapter1", 23));
    page.turnBackPage();
    // The turn is still under way after 0.5 s. The page that leaves must then change neither the
    // place nor the direction that the hub remembers.
    stage.wait(0.5);
    page.turnForwardPage();
    EXPECT_EQ(bookModel().getCurrentPage(), 22);
    EXPECT_TRUE(hub().isComingFromRightPage());
}

TEST(Turning, AnExtraSceneLeavesTheMusicAndThePlaceAlone) {
    BookStage stage;
    stage.openAt("chapter1", 22);
    audio().loadAndPlayMusic(3);
    // Shows the scene of page 24 while the model stays at 22 and the music keeps its track.
    hub().loadExtraScene("24", Direction::forward);
    stage.runFrames(1);
    EXPECT_THAT(sceneFileOf(*hub().currentPageNode), EndsWith("chapter1_p24_ipad.csb"));
    EXPECT_EQ(audio().getParameterValue("track"), 3);
    EXPECT_EQ(bookModel().getCurrentPage(), 22);
}

TEST_ON_BOTH_DEVICES(BadPage, OneWithoutASceneFileCanBeTurnedPast) {
    const AlteredBook altered;
    // The two devices meet two kinds of failure: the tablet's file is there but unreadable, the
    // phone's is gone.
    altered.replace("PLX/escenas/ipad/chapter1/chapter1_p23_ipad.csb", "damaged");
    altered.remove("PLX/escenas/iphone/chapter1/chapter1_p23_iphone.csb");
    auto book = Book::openAt("chapter1", 23, {.device = device, .assets = altered.folder()});
    EXPECT_EQ(book.pageClass(), book.perDevice("PLXNotFoundPage", "PLXiPhoneNotFound"));
    EXPECT_THAT(book.missing(), Contains(HasSubstr("chapter1_p23")));
    book.swipeForward();
    book.finishTurning();
    EXPECT_EQ(book.pageClass(), "chapter1_p24");
}

TEST(BadPage, ARootThatIsNoPageGetsNoRequests) {
    const AlteredBook altered;
    // This scene loads, but its root is a plain node that cannot take a page's requests. They must
    // be dropped without a crash.
    altered.replace("PLX/escenas/ipad/cover/cover_p4_ipad.csb", sceneFile("{}"));
    auto book = Book::openAt("cover", 4, {.assets = altered.folder()});
    book.tapForward();
    book.tapMenu();
    book.swipeBack();
    EXPECT_EQ(storedPosition(book), Position(1, 4));
}

TEST(BadPage, OneThatLacksItsDataTurnsAtTheFirstRequest) {
    const AlteredBook altered;
    // The first page of chapter 3 uses this file of chapter 1. It is reported missing, and the
    // first tap must still turn to (4, 2).
    altered.remove("Spines/Common/spine_chapter1_p1_portadilla.json");
    auto book = Book::openAt("chapter3", 1, {.assets = altered.folder()});
    EXPECT_THAT(book.missing(), Contains(HasSubstr("spine_chapter1_p1_portadilla")));
    book.tapForward();
    EXPECT_EQ(storedPosition(book), Position(4, 2));
}

}  // namespace
}  // namespace vantry
