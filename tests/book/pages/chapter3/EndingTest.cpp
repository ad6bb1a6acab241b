/*
 * Plays the closing pages of chapter 3 in a whole book, where touches, menu and page turns meet.
 * Several pages take the first touch for a scene of their own, so the tests touch again, early or
 * late, to see what is ignored and when the book turns. The waits add up from that first touch,
 * and each reading of the sounds leaves out those already read.
 */
#include "book/support/Book.h"

namespace vantry {
namespace {

int currentPage(const Book& book) {
    return book.settings()["currentPage"].asInt();
}

// A shake takes 0.6 s.
TEST_ON_BOTH_DEVICES(ImpatientKing, ShakesWhileHeldAndOnceMore) {
    auto book = Book::openAt("chapter3", 2, {device});
    const Vec2 king = book.pointOn("letsgo");
    book.down(king);
    // A single shake would be over at 0.6 s, so from the second look on the king must have begun
    // another.
    for (int look = 1; look <= 4; ++look) {
        book.wait(0.5);
        EXPECT_EQ(book.node("letsgo").animation(1), "agitar") << "held for " << look * 0.5 << " s";
    }
    book.up(king);
    // About 2 s after the press the fourth shake, begun at 1.8 s, runs on to 2.4 s. The tap falls
    // within it and must add neither a sound nor a shake, which would last until 3 s.
    book.tap("letsgo");
    EXPECT_EQ(book.node("letsgo").animation(1), "agitar");
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter3_p2_rey"));
    book.wait(0.7);
    EXPECT_EQ(book.node("letsgo").animation(1), "") << "the last shake is over";
    book.tap("letsgo");
    EXPECT_THAT(book.soundsPlayed(), SizeIs(1));
}

TEST_ON_BOTH_DEVICES(Hall, DrawsBackAtTheFirstTouchOnly) {
    auto book = Book::openAt("chapter3", 4, {device});
    // The second round must leave the scale where the first put it.
    for (int tap = 0; tap < 2; ++tap) {
        book.tap(book.center());
        book.wait(2.1);
    }
    EXPECT_FLOAT_EQ(book.page().node("bg").scale(), 0.8f);
}

TEST_ON_BOTH_DEVICES(BadNews, SinksInUnderAFingerAndRewindsWhenItLifts) {
    auto book = Book::openAt("chapter3", 5, {device});
    book.down(book.center());
    // Longer than the shock of 2.4 s, so the figure has come to rest. The way back is nine times
    // as fast and takes about 0.26 s, which lies between the two looks after the release.
    book.wait(3);
    EXPECT_EQ(book.node("vandrel").animation(), "reposo");
    book.up(book.center());
    book.wait(0.1);
    EXPECT_EQ(book.node("vandrel").animation(), "shock");
    book.wait(0.3);
    EXPECT_EQ(book.node("vandrel").animation(), "inicio");
}

TEST(HeldFigures, LetGoWhenTheMenuTakesTheFingerAway) {
    const struct {
        int page;
        const char* figure;
        int track;
        const char *held, *released;
    } cases[] = {{2, "letsgo", 1, "agitar", ""}, {5, "vandrel", 0, "shock", "inicio"}};
    for (const auto& [page, figure, track, held, released] : cases) {
        auto book = Book::openAt("chapter3", page);
        book.down(book.pointOn(figure), 1);
        book.wait(0.3);
        EXPECT_EQ(book.node(figure).animation(track), held);
        // No release is ever sent: the menu alone has to end the hold. Otherwise the king would
        // still be shaking after it closes, and the other figure would have sunk to "reposo".
        book.tapMenu();
        book.wait(1.5);
        book.tap("closeMenuButton");
        book.wait(4);
        EXPECT_EQ(book.node(figure).animation(track), released);
    }
}

TEST_ON_BOTH_DEVICES(Letter, OpensAfterTheSafeAndOnlyThenCanBeTaken) {
    auto book = Book::openAt("chapter3", 6, {device});
    EXPECT_EQ(book.node("carta").opacity(), 0);
    book.tap(book.center());
    book.wait(2.2);
    // Too early for the letter, so the safe stays the only sound. The envelope is heard within the
    // next 2.5 s, and only then does a tap take the letter out.
    book.tap(book.center());
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p27_cajafuerte"));
    book.wait(2.5);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter3_p6_sobre"));
    EXPECT_EQ(book.node("carta").animation(), "reposo");
    book.tap(book.center());
    book.wait(2);
    EXPECT_EQ(book.node("carta").animation(), "out");
    book.tap(book.center());
    book.wait(0.5);
    EXPECT_EQ(book.node("carta").animation(), "out") << "it has been taken for good";
}

TEST_ON_BOTH_DEVICES(Farewell, TakesTheFirstForwardTurn) {
    auto book = Book::openAt("chapter3", 10, {device});
    book.tapForward();
    book.wait(2);
    EXPECT_EQ(book.node("rey").animation(1), "mano");
    book.wait(9);
    EXPECT_NEAR(book.node("vandrel").x(), -800, 0.1);
    EXPECT_EQ(book.node("dialogPH").opacity(), 255);
    EXPECT_FLOAT_EQ(book.page().node("background").scale(), book.perDevice(1.0f, 0.56f));
    // The first forward tap was spent on the farewell, so it is this turn that leaves page 10.
    book.turnForward();
    EXPECT_EQ(currentPage(book), 11);
}

TEST_ON_BOTH_DEVICES(LastLook, RefusesToGoBackAtTheEndAndTurnsByItself) {
    auto book = Book::openAt("chapter3", 12, {device});
    book.tapForward();
    book.wait(1);
    book.tap(book.center());
    book.wait(8.2);
    EXPECT_THAT(book.soundsPlayed(), Contains("fx_chapter3_p12_ojo"));
    EXPECT_FLOAT_EQ(book.page().node("background").scale(), book.perDevice(2.5f, 3.5f));
    // Some 9.2 s after the first tap, going back is refused. The book is still here at 10.8 s and
    // has turned by 11.2 s.
    book.tapBack();
    book.wait(1.6);
    EXPECT_EQ(currentPage(book), 12);
    book.wait(0.4);
    EXPECT_EQ(currentPage(book), 13);
    // Covers only the time since the last reading. A second run, started 1 s after the first,
    // would have sounded the eye by 10.2 s at the latest.
    EXPECT_THAT(book.soundsPlayed(), Not(Contains("fx_chapter3_p12_ojo")))
        << "the tap after the first started nothing";
    const auto transitions = book.events("transition");
    // Stops the test here if there is no transition, as the lines below read the first one.
    ASSERT_THAT(transitions, SizeIs(1));
    EXPECT_EQ(transitions[0]["style"].asString(), "fade");
    EXPECT_FLOAT_EQ(transitions[0]["seconds"].asFloat(), 2.4f);
}

TEST(LastLook, CanBeLeftBackwardsDuringTheZoom) {
    auto book = Book::openAt("chapter3", 12);
    book.tap(book.center());
    // Just before the point where going back is refused. The 6 s that follow outlast the moment of
    // the automatic turn, which must not carry the reader forward after all.
    book.wait(8.9);
    book.tapBack();
    book.wait(6);
    EXPECT_EQ(currentPage(book), 11);
}

TEST(LastLook, TurnsLateWhenTheMenuIsStillClosing) {
    auto book = Book::openAt("chapter3", 12);
    book.tap(book.center());
    // Opens the menu just before the turn is due and keeps it open past that moment, so the turn
    // has to wait and still come.
    book.wait(10.9);
    book.tapMenu();
    book.wait(1.25);
    book.tap("closeMenuButton");
    book.wait(5);
    EXPECT_EQ(currentPage(book), 13);
}

TEST_ON_BOTH_DEVICES(CurtainCall, OnlyTheStarsOpenTheStoreEveryTimeTheyAreTapped) {
    auto book = Book::openAt("chapter3", 13, {device});
    book.tap(book.center());
    EXPECT_THAT(book.linksOpened(), IsEmpty());
    // Two taps, two links: unlike the scenes before, this one is not used up by the first touch.
    book.tap("review");
    book.tap("review");
    EXPECT_THAT(book.linksOpened(), AllOf(SizeIs(2), Each(HasSubstr("?pid=vantry_Ad&c=chapter3_13"))));
}

}  // namespace
}  // namespace vantry
