#include <algorithm>

#include "book/support/Book.h"

namespace vantry {
namespace {

constexpr const char* shortPhone = "640x1136@326";
constexpr const char* tallPhone = "1080x2400@400";

/// A page whose words are written onto its picture, seen on a phone's screen.
struct Seen {
    /// How high the middle of the words stands above the foot of the picture.
    float wordsAbovePicture;
    /// The brightness of the screen's top and bottom edges.
    double top, bottom;
};

Seen look(std::string_view chapter, int page, const char* screen) {
    auto book = Book::openAt(chapter, page, {.arguments = {"--screen", screen}});
    book.waitUntilUncovered();
    const auto children = book.page().children();
    const auto words = std::ranges::find_if(
        children, [](const NodeState& node) { return node.image().starts_with("text_"); });
    EXPECT_NE(words, children.end()) << chapter << " " << page;
    if (words == children.end()) return {};
    const Size size = book.screen();
    const Shot shot = book.shot();
    return {words->box().center().y - book.node("background").box().minY(),
            shot.brightness({{0, size.height - 8}, {size.width, 8}}),
            shot.brightness({{0, 0}, {size.width, 8}})};
}

// The page's words are shown in the middle of the screen, so a taller phone raises them; the picture that
// they are written for rises with them, and goes on above and below it as far as the tallest phone sees.
TEST(TallPhone, KeepsTheWordsOnTheirPlaceInThePictureAndThePictureOnTheWholeScreen) {
    const struct {
        const char* chapter;
        int page;
    } pages[] = {{"cover", 1}, {"sketchbook", 1}, {"chapter2", 22}, {"chapter2", 23}};
    for (const auto& [chapter, page] : pages) {
        const Seen usual = look(chapter, page, shortPhone);
        const Seen tall = look(chapter, page, tallPhone);
        EXPECT_NEAR(tall.wordsAbovePicture, usual.wordsAbovePicture, 0.5) << chapter << " " << page;
        EXPECT_GT(tall.top, 10) << chapter << " " << page;
        EXPECT_GT(tall.bottom, 10) << chapter << " " << page;
    }
}

/// How far the title's origin lies below the middle of the words on a chapter's title page.
float titleBelowWords(std::string_view chapter, const char* screen) {
    auto book = Book::openAt(chapter, 1, {.arguments = {"--screen", screen}});
    const NodeState page = book.page();
    const auto children = page.children();
    const auto words = std::ranges::find_if(
        children, [](const NodeState& node) { return node.image().starts_with("text_"); });
    EXPECT_NE(words, children.end()) << chapter;
    if (words == children.end()) return 0;
    return words->box().center().y - page.node("Skeleton").position().y;
}

// The words stand in the middle of the screen and the medallion hangs above their box: on a phone of any
// height the medallion keeps the place against its words that it has on the usual one, or the box would cover
// it.
TEST(TallPhone, HangsTheChaptersMedallionWhereItsWordsExpectIt) {
    for (const char* chapter : {"chapter1", "chapter2", "chapter3"}) {
        const float usual = titleBelowWords(chapter, shortPhone);
        for (const char* screen : {tallPhone, "640x960@326"}) {
            EXPECT_NEAR(titleBelowWords(chapter, screen), usual, 0.5) << chapter << " on " << screen;
        }
    }
}

}  // namespace
}  // namespace vantry
