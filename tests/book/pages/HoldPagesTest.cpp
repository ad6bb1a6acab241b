/*
 * Holds a finger on two pages of the book and checks that picture and sound grow with the hold and
 * sink back once the finger lifts or is cancelled. Each test opens its own book, drives it with
 * touches and waits, and compares node state, channel volumes and logged events. Reading the
 * logged sounds or vibrations empties the list, so each check covers what came since the last
 * reading.
 */
#include "book/support/Book.h"

namespace vantry {
namespace {

constexpr const char* zoomSound = "fx_chapter1_p8_zoom";
constexpr const char* fightSound = "fx_chapter2_p19_pelea";

TEST(Numbers, ComeUpWithTheZoomWhoseSoundStartsOnlyFromRest) {
    auto book = Book::openAt("chapter1", 10);
    // Scale 1 to 1.3 maps to progress 0 to 1, shared by sound and overlays: at 1.15 the volume is
    // 0.5 and the opacities 127.5.
    const auto expectZoom = [&](float scale) {
        const float progress = (scale - 1) / 0.3f;
        EXPECT_NEAR(book.node("background").scale(), scale, 0.001f);
        EXPECT_NEAR(book.audio().channel(zoomSound).volume, progress, 0.01f);
        for (const char* overlay : {"GridNode/numbers", "GridNode/numbers2", "zoom"}) {
            EXPECT_NEAR(book.node(overlay).opacity(), progress * 255, 1.5f) << overlay;
        }
    };
    // A twelfth step would pass 1.3 (1 + 12 * 0.0271 = 1.325), so the zoom rests at eleven, 1.298.
    constexpr float frameStep = 1.625f / 60;

    book.down(book.center());
    book.wait(0.5);
    expectZoom(1 + 11 * frameStep);

    book.up(book.center());
    book.waitFrames(5);
    expectZoom(1 + 6 * frameStep);
    // Pressed again at six steps, before the picture is back at rest, so no second start of the
    // sound may be logged.
    book.down(book.center());
    book.waitFrames(2);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(zoomSound));

    book.cancel(book.center());
    book.wait(0.3);
    expectZoom(1);
    book.hold(book.center(), 0.1);
    EXPECT_THAT(book.soundsPlayed(), ElementsAre(zoomSound));
}

TEST(Numbers, TheLayersKeepTakingTurns) {
    auto book = Book::openAt("chapter1", 10);
    std::vector<bool> secondLeads;
    for (int sample = 0; sample < 60; ++sample) {
        book.wait(0.5);
        const bool leads = book.node("numbers2/numbers2").opacity() > book.node("numbers/numbers").opacity();
        // Keeps one entry per change of lead, so five entries mean at least four changes within
        // the 30 seconds sampled.
        if (secondLeads.empty() || secondLeads.back() != leads) secondLeads.push_back(leads);
    }
    EXPECT_THAT(secondLeads, SizeIs(Ge(5)));
    EXPECT_TRUE(secondLeads.front());
}

TEST(Numbers, StayHiddenOnAPhone) {
    auto book = Book::openAt("chapter1", 10, {DeviceClass::phone});
    book.down(book.center());
    book.wait(1);
    EXPECT_EQ(book.node("background").scale(), 1);
    EXPECT_EQ(book.node("numbers").opacity(), 0);
    EXPECT_THAT(book.soundsPlayed(), IsEmpty());
}

TEST_ON_BOTH_DEVICES(Fight, RisesUnderAHeldFingerAndDiesDownAfter) {
    auto book = Book::openAt("chapter2", 19, {device});
    EXPECT_EQ(book.has("textPH/Sprite"), book.isTablet());
    EXPECT_EQ(book.audio().channel(fightSound).volume, 0);

    book.down(book.center());
    book.wait(0.5);
    EXPECT_NEAR(book.node("fight").opacity(), 100, 1);
    EXPECT_NEAR(book.audio().channel(fightSound).volume, 0.5f, 0.01f);
    book.wait(7);
    EXPECT_THAT(book.node("fight").opacity(), AllOf(Ge(245), Le(250)));
    EXPECT_THAT(book.events("vibrate"), SizeIs(AllOf(Ge(2), Le(5))));

    book.up(book.center());
    book.wait(0.5);
    // Half a second after the lift the volume is back at 0.5, the level it had half a second into
    // the hold.
    EXPECT_NEAR(book.audio().channel(fightSound).volume, 0.5f, 0.03f) << "it dies down as fast as it rose";
    book.wait(4.5);
    EXPECT_EQ(book.node("fight").opacity(), 0);
    EXPECT_EQ(book.audio().channel(fightSound).volume, 0);
    EXPECT_THAT(book.events("vibrate"), IsEmpty());

    book.turnBack();
    EXPECT_EQ(book.settings()["currentPage"].asInt(), 18);
}

TEST(Fight, ATouchCancelledInMidBlowPutsTheTextBackAndEndsIt) {
    auto book = Book::openAt("chapter2", 19);
    const auto textPlace = [&] { return book.node("textPH/Sprite").position(); };
    const Vec2 place = textPlace();

    // Waits in short steps for the first vibration, giving up at 6 s of page time, so that the
    // cancel lands while the text is off its place.
    book.down(book.center());
    while (book.events("vibrate").empty() && book.pageTime() < 6) book.wait(0.1);
    book.wait(0.1);
    EXPECT_NE(textPlace(), place);

    book.cancel(book.center());
    book.wait(5);
    EXPECT_NEAR(textPlace().x, place.x, 0.01f);
    EXPECT_NEAR(textPlace().y, place.y, 0.01f);
    EXPECT_EQ(book.node("fight").opacity(), 0);
    EXPECT_THAT(book.events("vibrate"), IsEmpty());
}

}  // namespace
}  // namespace vantry
