/*
 * Checks two pages of the second chapter on which one touch starts a long timed scene: the blow on
 * page 20 and the flashback on page 26. The tests start the scene, go to chosen moments of it, and
 * compare sounds, music, opacities and pictures of the screen with what is due then. Further
 * touches are ignored for most of a scene, and the reader can still turn back in the middle of it.
 * The last two tests use a stage instead of a book, to reach the nodes and the scheduler directly.
 */
#include "book/runtime/PLXTextPage.h"
#include "book/runtime/Require.h"
#include "book/support/Book.h"
#include "book/support/BookStage.h"
#include "platform/action/Scheduler.h"
#include "platform/grid/GridNode.h"

namespace vantry {
namespace {

constexpr const char* whistle = "fx_chapter2_p20_pitido";
constexpr const char* memory = "fx_chapter2_p26_recuerdo";

TEST_ON_BOTH_DEVICES(Blow, KnocksTheMusicOutAndThenLetsThePageTurn) {
    auto book = Book::openAt("chapter2", 20, {device});
    book.waitUntil(2);
    // The arrow sets off the blow here instead of turning the page. As that is at 2 s, the later
    // times are two seconds more than the age of the scene.
    book.tapForward();
    EXPECT_EQ(book.node("golpe").animation(), "golpe");
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p20_chuck", "fx_chapter2_p20_chuck"));
    EXPECT_EQ(book.audio().musicParameter("track"), 0);

    book.waitUntil(3);
    EXPECT_EQ(book.audio().musicVolume(), 0);
    EXPECT_THAT(book.events("vibrate"), SizeIs(1));
    EXPECT_EQ(book.audio().channel(whistle).volume, 0);
    book.tap(book.center());
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    book.waitUntil(5.1);
    // Three seconds after the blow the music is back and the whistle at its height. The arrow is
    // still refused at 3.9 s, before the dialog has appeared.
    EXPECT_EQ(book.audio().musicVolume(), 0.5);
    EXPECT_NEAR(book.audio().channel(whistle).volume, 1, 0.03);
    book.waitUntil(5.9);
    book.tapForward();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 20);
    EXPECT_EQ(book.node("dialogPH").opacity(), 0);

    book.waitUntil(9.3);
    EXPECT_EQ(book.audio().musicParameter("track"), 3);
    EXPECT_EQ(book.audio().musicParameter("pags_ch2_b"), 1);
    EXPECT_NEAR(book.audio().channel(whistle).volume, 0, 0.001);
    EXPECT_EQ(book.node("dialogPH").opacity(), 255);
    book.turnForward();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 21);
}

TEST(Blow, LeavesThePreviousPageItsMusicWheneverTheReaderTurnsBack) {
    // Before the dip, in it, and just before the change of track.
    for (double seconds : {0.0, 0.7, 3.5}) {
        SCOPED_TRACE(seconds);
        auto book = Book::openAt("chapter2", 20);
        book.tap(book.center());
        book.wait(seconds);
        book.swipeBack();
        book.wait(3);
        EXPECT_EQ(book.settings()["currentPage"].asInt(), 19);
        // The blow changes volume and track over several seconds. Whatever it has done or still
        // has to do when the reader leaves, page 19 must end at 0.5 and on track 2, not on the 3
        // that page 20 sets.
        EXPECT_EQ(book.audio().musicVolume(), 0.5);
        EXPECT_EQ(book.audio().musicParameter("track"), 2);
    }
}

/// The share, 0 to 1, of the box that is in a colour stronger than the warm grey of the old street.
double colourIn(const Shot& shot, const Rect& box) {
    constexpr int samplesASide = 48;
    int coloured = 0;
    for (int column = 0; column < samplesASide; ++column) {
        for (int row = 0; row < samplesASide; ++row) {
            const Pixel pixel = shot.at({std::lerp(box.minX(), box.maxX(), (column + 0.5f) / samplesASide),
                                         std::lerp(box.minY(), box.maxY(), (row + 0.5f) / samplesASide)});
            // A grey has nearly equal channels, so the gap between the strongest and the weakest
            // measures colour: 120, 110, 90 has a gap of 30 and does not count, while 120, 110, 80
            // has 40 and does.
            coloured += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) >= 32;
        }
    }
    return static_cast<double>(coloured) / (samplesASide * samplesASide);
}

/// While the beggar is in full view, as the street drifts past.
void expectInGrey(Book& book, const char* beggar) {
    // Of the 48 x 48 = 2304 samples at most 11 may be coloured, since 12 would make 0.0052.
    EXPECT_LT(colourIn(book.shot(), book.node(beggar).box()), 0.005) << beggar;
}

void playFlashback(Book& book) {
    // All times count from here, because the second round begins when the page has long been
    // running. The function returns at 20.2 s, when the next tap can start the flashback again.
    const double start = book.pageTime();
    const auto opacityOf = [&](const char* name) { return book.node(name).opacity(); };
    book.tap(book.center());
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(memory));

    book.waitUntil(start + 5);
    // A tap on a beggar in the middle of the scene must not set him moving.
    book.tap("pobre1/Skeleton");
    EXPECT_EQ(opacityOf("marco_gris"), 255);
    EXPECT_EQ(opacityOf("vandrel"), 0);
    EXPECT_EQ(book.node("pobre1").animation(), "reposo");
    EXPECT_EQ(book.node("pobre1/Skeleton").scale(), 1);
    expectInGrey(book, "pobre1/Skeleton");

    book.waitUntil(start + 10);
    expectInGrey(book, "pobre2/Skeleton");

    book.waitUntil(start + 11.6);
    EXPECT_NEAR(book.node("pobres").x(), -1400, 0.5);
    EXPECT_EQ(book.node("pobre1/Skeleton").scale(), 0);
    EXPECT_EQ(opacityOf("golpe"), 255);
    EXPECT_EQ(book.node("golpe").animation(), "reposo");
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());

    book.waitUntil(start + 15);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre("fx_chapter2_p26_golpe"));
    EXPECT_EQ(book.audio().channel(whistle).volume, 0);
    EXPECT_EQ(opacityOf("cura"), 255);
    EXPECT_EQ(opacityOf("whiteSolid"), 0);
    EXPECT_THAT(book.all("cura/Skeleton"), SizeIs(2));
    EXPECT_EQ(book.node("cura").animation(), "camaralenta");

    book.waitUntil(start + 19.7);
    book.tap(book.center());
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(memory)) << "the way back, and no new start yet";
    book.waitUntil(start + 20.2);
}

TEST_ON_BOTH_DEVICES(Flashback, PlaysFromOneTapAndAgainFromTheNext) {
    auto book = Book::openAt("chapter2", 26, {device});
    book.waitUntilUncovered();
    // Taken only once nothing covers the page. Each round has to bring the screen back to this
    // picture, or the second could not start from the same state.
    const Shot present = book.shot();
    const float cityX = book.node("fondo_ciudad").x();
    EXPECT_FALSE(book.has("cura/Skeleton"));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        playFlashback(book);
        EXPECT_NEAR(book.node("fondo_ciudad").x(), cityX, 0.5);
        EXPECT_LT(book.shot().differenceFrom(present), 0.05);
    }
    EXPECT_THAT(book.log(), Not(HasSubstr("Assertion failed")));
    book.turnForward();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 27);
}

TEST(Flashback, ATapInTheLastSecondOfTheSlowMotionEndsItEarly) {
    auto book = Book::openAt("chapter2", 26);
    book.tap(book.center());
    book.wait(16.3);
    // Drops the sounds of the first 16.3 s, so that the one heard next belongs to the way back.
    // None may follow in the six seconds after it, or the way back would have started twice.
    book.forgetEvents();
    book.tap(book.center());
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(memory));
    book.wait(6);
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());
    EXPECT_EQ(book.node("vandrel").opacity(), 255);
}

TEST_ON_BOTH_DEVICES(Flashback, RipplesTheTextAndCanBeLeftMeanwhile) {
    auto book = Book::openAt("chapter2", 26, {device});
    book.waitUntilUncovered();
    // Only this strip of text is compared, so movement elsewhere does not count. After 1.2 + 1.5 =
    // 2.7 s it must match the calm picture exactly.
    const Rect words{book.at(0.35f, 0.88f), {book.screen().width * 0.3f, book.screen().height * 0.03f}};
    const Shot calm = book.shot();
    const auto distortion = [&] { return book.shot().differenceFrom(calm, words); };
    book.tap(book.center());
    book.wait(1.2);
    EXPECT_GT(distortion(), 0.02);
    book.wait(1.5);
    EXPECT_EQ(distortion(), 0);

    book.wait(15.5);
    book.turnBack();
    book.wait(3);
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 25);
}

GridNode& gridOf(Node& page) {
    // The grid is expected as the last child of background; the cast to a reference throws if a
    // node of another type stands there.
    return dynamic_cast<GridNode&>(*require(&page, "background")->getChildren().back());
}

TEST(Flashback, SurvivesALongFrameInWhichTheRippleEndsBeforeItHasCalmed) {
    BookStage stage({.phone = true});
    Node& page = stage.openAt("chapter2", 26);
    stage.tap(visibleSize().center());
    stage.wait(1.6);
    EXPECT_TRUE(gridOf(page).isBent());
    // One step of a whole second goes from 1.6 s past the end of the ripple, with no frame between
    // in which the waves could die down. The end itself has to flatten the grid.
    Scheduler::instance().step(1);
    EXPECT_FALSE(gridOf(page).isBent());
}

TEST(Flashback, KeepsItsTextEnlargedOnAPhoneInAnotherLanguage) {
    BookStage stage({.phone = true});
    auto& page = dynamic_cast<PLXTextPage&>(stage.openAt("chapter2", 26));
    hub().changeLanguage("es");
    page.changeLanguage();
    // Looked up after the change, so that this is the text now in place. It must have kept the
    // scale of 1.55 and the position of its holder.
    const Node& text = *gridOf(page).getChildren().back();
    EXPECT_FLOAT_EQ(text.getScale(), 1.55f);
    EXPECT_EQ(text.getPosition(), require(&page, "background/textPH")->getPosition());
}

}  // namespace
}  // namespace vantry
