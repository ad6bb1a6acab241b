/*
 * Checks the links, the scrolling and the layout of the credits pages. The first three tests work
 * through Book with touches alone; the last holds the page object itself on a BookStage, because
 * it has to call changeLanguage and measure the text in world coordinates.
 */
#include "book/pages/credits/credits_p1.h"
#include "book/support/Book.h"
#include "book/support/BookStage.h"

namespace vantry {
namespace {

TEST_ON_BOTH_DEVICES(Credits, LinksOpenOnTheWayDown) {
    const std::string language = device == DeviceClass::phone ? "es" : "en";
    auto book = Book::openAt("credits", 2, {device, language});
    for (const std::string button : {"subscribe", "tw", "fb", "pi", "tb"}) book.tap("credits_p2/" + button);
    // No up follows, so the touch going down has to be enough to open the link.
    book.down(book.pointOn("credits_p2/web"));
    EXPECT_THAT(book.linksOpened(),
                ElementsAre(HasSubstr("subscribe"), HasSubstr("notes"), HasSubstr("friends"),
                            HasSubstr("pictures"), HasSubstr("blog"), "https://example.org/" + language));
}

TEST_ON_BOTH_DEVICES(Credits, ScrollWithinBoundsOnAPhoneOnly) {
    auto book = Book::openAt("credits", 1, {device});
    const auto textY = [&] { return book.page().children().back().y(); };
    book.drag(book.at(0.5f, 0.2f), book.at(0.5f, 0.8f));
    // On a tablet the text stays at 1024 through both drags; on a phone the first stops at the
    // upper bound, 1370, and the second at the lower, 1000.
    EXPECT_EQ(textY(), book.perDevice(1024, 1370));
    book.drag(book.at(0.5f, 0.8f), book.at(0.5f, 0.2f));
    EXPECT_EQ(textY(), book.perDevice(1024, 1000));
}

TEST(Credits, GlideOnlyWhenLetGoAndStopUnderTheNextFinger) {
    auto book = Book::openAt("credits", 1, {DeviceClass::phone});
    const auto textY = [&] { return book.page().children().back().y(); };
    book.down({320, 300});
    book.slide({320, 300}, {320, 360}, 0.1);
    // A cancelled touch must leave no speed behind, so the text still stands here after a tap and
    // a whole second.
    book.cancel({320, 360});
    const float left = textY();
    book.tap(Vec2{320, 800});
    book.wait(1);
    EXPECT_EQ(textY(), left);

    book.down({320, 300});
    book.slide({320, 300}, {320, 340}, 0.1);
    book.up({320, 340});
    book.waitFrames(3);
    const float gliding = textY();
    // The finger travelled 40, so anything beyond that is the glide after it was lifted.
    EXPECT_GT(gliding, left + 40);
    book.down({320, 800});
    book.wait(1);
    EXPECT_EQ(textY(), gliding);
}

TEST(Credits, StayInPlaceAndStillScrollAfterAChangeOfLanguage) {
    BookStage stage({.phone = true});
    auto& page = dynamic_cast<credits_p1&>(stage.openAt("credits", 1));
    page.changeLanguage();
    // Looked up after the change of language, so that these are the nodes then on the page.
    Node* holder = require(&page, "background")->getChildren().back().get();
    Node* text = requireChildAt(holder, 0);
    const auto corner = [&] { return holder->convertToWorldSpace(text->getPosition()); };
    EXPECT_NEAR(corner().x, 640, 0.1);
    EXPECT_NEAR(corner().y, 1192.8, 0.1);

    stage.down({320, 300});
    // The finger ends at 880, 580 above its start, far more than the 177.2 left to the bound, so
    // the text has to stop at 1370.
    for (float y = 320; y < 900; y += 20) stage.move({320, y});
    EXPECT_NEAR(corner().y, 1370, 0.1);
}

}  // namespace
}  // namespace vantry
