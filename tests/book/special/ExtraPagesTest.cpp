/*
 * Plays a reader on pages of three chapters and checks what comes of it, such as links opened,
 * sound volume, the stored chapter and the pixels of a drawing. The book runs as a process of its
 * own, and `Book::openAt` returns with the page faded in and earlier events dropped, so the link
 * lists hold only what a test's own taps caused. Tests that need another scene replace it in an
 * `AlteredBook` before the book starts.
 */
#include "book/app/PLXConstants.h"
#include "book/support/AlteredBook.h"
#include "support/SceneFile.h"

namespace vantry {
namespace {

TEST_ON_BOTH_DEVICES(EndOfVolume, ItsLowerHalfLeadsToTheNextBook) {
    auto book = Book::openAt("extras", 1, {device});
    EXPECT_THAT(book.page().children(), SizeIs(2));
    EXPECT_EQ(book.page().children().back().image(), "endOfVolume_en");
    // The exact centre still counts as the upper half; one unit lower the link begins. The two
    // taps that follow give one link each, hence the same address twice below.
    book.tap(book.center());
    EXPECT_THAT(book.linksOpened(), IsEmpty());
    book.tap(book.center() - Vec2{0, 1});
    book.tap(book.at(0.3f, 0.3f));  // as often as the reader comes back to it
    book.turnForward();
    EXPECT_THAT(book.linksOpened(),
                ElementsAre("https://example.org/store/vantry2", "https://example.org/store/vantry2"));
    EXPECT_EQ(book.pageClass(), "PLXRemoteAdPage");
}

TEST(EndOfVolume, ShowsItsOwnTextOrNone) {
    const AlteredBook altered;
    const std::pair<std::string, std::string> lastImages[] = {{"", "text_extras_ipad_p1_en"}, {"0", ""}};
    for (const auto& [choice, image] : lastImages) {
        // The altered folder holds links to the sample's files. `replace` removes the link before
        // it writes, so the sample stays as it is, and the second round can replace the first
        // round's file.
        altered.replace(
            "PLX/escenas/ipad/extras/extras_p1_ipad.csb",
            sceneFile(R"({class_name: "PLXEndOfVolume", children: [{name: "all"}], custom_property: ")" +
                      choice + "\"}"));
        auto book = Book::openAt("extras", 1, {.assets = altered.folder()});
        EXPECT_EQ(book.page().children().back().image(), image);
        book.tap(book.at(0.5f, 0.3f));
        EXPECT_THAT(book.linksOpened(), ElementsAre("https://example.org/store/all"));
    }
}

TEST_ON_BOTH_DEVICES(PromotionPage, EachButtonHasItsLink) {
    // The phone run doubles as the Spanish one, so two runs reach both sponsorship links.
    const bool spanish = device == DeviceClass::phone;
    auto book = Book::openAt("extras", 3, {device, spanish ? "es" : "en"});
    // Four taps are made but exactly three links are expected, in order: this one, beside the
    // buttons, must add none.
    book.tap(book.at(0.5f, 0.95f));
    for (const char* button : {"review", "subscribe", "sponsor"}) book.tap(button);
    EXPECT_THAT(book.linksOpened(), ElementsAre("https://example.org/store/vantry?pid=vantry_Ad&c=extras_3",
                                                PLXConstants::subscriptionLink,
                                                spanish ? PLXConstants::sponsorshipLinkSpanish
                                                        : PLXConstants::sponsorshipLinkEnglish));
}

TEST(PromotionPage, DoesWithoutItsButtons) {
    const AlteredBook altered;
    altered.replace("PLX/escenas/ipad/extras/extras_p3_ipad.csb",
                    sceneFile(R"({class_name: "PLXSpam", children: [{name: "bg"}]})"));
    auto book = Book::openAt("extras", 3, {.assets = altered.folder()});
    book.tap(book.center());
    EXPECT_THAT(book.linksOpened(), IsEmpty());
}

TEST_ON_BOTH_DEVICES(DragPage, TheTextRidesAlongAndTheSoundFollowsTheFinger) {
    auto book = Book::openAt("biografia", 1, {device});
    const auto volume = [&] { return book.audio().channel("fx_chapter1_p11_carta").volume; };
    const auto text = [&] { return book.node("textPlaceHolder/Sprite").box().center(); };
    EXPECT_LT(text().distance(book.center()), 1);
    EXPECT_EQ(volume(), 0);

    book.down(book.center());
    book.slide(book.center(), book.at(0.6f, 0.5f), 0.4);
    // About 0.6 after 0.4 s of sliding. At that rate full volume takes some 0.67 s, and both
    // slides together last 0.9 s.
    EXPECT_NEAR(volume(), 0.6, 0.03);
    book.slide(book.at(0.6f, 0.5f), book.at(0.7f, 0.5f), 0.5);
    EXPECT_EQ(volume(), 1);
    book.wait(0.3);
    EXPECT_THAT(volume(), AllOf(Gt(0), Lt(1)));
    book.wait(0.35);
    EXPECT_EQ(volume(), 0);
    EXPECT_LT(text().distance(book.at(0.7f, 0.5f)), 20);
}

TEST(DragPage, OnlyASwipeBesideThePaintingTurnsThePage) {
    auto book = Book::openAt("biografia", 1);
    book.drag(book.at(0.05f, 0.5f), book.at(0.95f, 0.5f), 0.3);
    book.wait(1);
    EXPECT_EQ(book.settings()["currentChapter"].asInt(), 6);
    EXPECT_NEAR(book.node("image").box().center().x, book.screen().width, 40) << "The frame stops it";

    // The same stroke again, but the painting now lies at the right edge, so the finger starts
    // beside it. Going back from the first page of chapter 6, "biografia", leads into chapter 5,
    // "sketchbook".
    book.drag(book.at(0.05f, 0.5f), book.at(0.95f, 0.5f), 0.3);
    book.finishTurning();
    EXPECT_EQ(book.settings()["currentChapter"].asInt(), 5);
}

TEST_ON_BOTH_DEVICES(Sketchbook, EveryDrawingTakesColourWhereItIsRubbed) {
    for (const int page : {2, 3, 4, 5, 6, 8}) {
        SCOPED_TRACE(page);
        auto book = Book::openAt("sketchbook", page, {device});
        EXPECT_THAT(book.page().children(), SizeIs(1)) << "There is no text";
        // `openAt` returns while the black cover is still fading. A shot taken now would differ
        // from the later one everywhere, not just under the finger.
        book.waitUntilUncovered();
        const Shot pencil = book.shot();
        book.drag(book.at(0.4f, 0.6f), book.at(0.6f, 0.6f));
        book.wait(1.5);
        const Shot rubbed = book.shot();
        EXPECT_GT(rubbed.differenceFrom(pencil, {book.at(0.4f, 0.59f), {100, 20}}), 0.5);
        EXPECT_EQ(rubbed.differenceFrom(pencil, {book.at(0.4f, 0.3f), {100, 20}}), 0);
    }
}

}  // namespace
}  // namespace vantry
