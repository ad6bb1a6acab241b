/*
 * Delivers push messages with JSON extras and checks which native alerts appear and which links
 * open. In the foreground a message is shown at once; otherwise the latest one is held until the
 * reader returns or the first page starts. Answers from the alert's buttons come back in the order
 * the alerts were shown, and a positive one opens that alert's link.
 */
#include "platform/plugins/Push.h"

#include "book/support/Book.h"
#include "book/support/BookStage.h"
#include "platform/java/AppLayer.h"

namespace vantry {
namespace {

std::string linkTo(const std::string& name) {
    return R"({"title": "News", "url": "https://example.org/)" + name + "\"}";
}

std::vector<std::string> alerts(Book& book) {
    return Book::column(book.events("alert"), "message");
}

TEST(PushMessages, EachAlertOpensItsOwnLinkOnOK) {
    auto book = Book::openAt("cover", 3);
    for (const char* name : {"owl", "fox", "hare"}) book.push(name, linkTo(name));
    const std::vector<Value> shown = book.events("alert");
    ASSERT_THAT(Book::column(shown, "message"), ElementsAre("owl", "fox", "hare"));
    EXPECT_THAT(shown[0].asMap(), IsSupersetOf({Pair("title", "News"), Pair("negative", "Cancel"),
                                                Pair("positive", "OK"), Pair("neutral", "")}));

    // The answers go to owl, fox and hare in turn. The fox is cancelled, so its link must be
    // missing, and the hare's must not be taken for it.
    for (const char* button : {"positive", "negative", "positive"}) book.answer(button);
    EXPECT_THAT(book.linksOpened(), ElementsAre("https://example.org/owl", "https://example.org/hare"));
}

TEST(PushMessages, TheLastOneWaitsForTheReaderAndShowsOnce) {
    auto book = Book::openAt("cover", 3);
    book.background();
    book.push("owl", linkTo("owl"));
    // The second message replaces the first one while both wait.
    book.push("fox", linkTo("fox"));
    EXPECT_THAT(alerts(book), IsEmpty());
    book.foreground();
    // A second return to the foreground would show the fox again if showing it had not cleared the
    // waiting message.
    book.background();
    book.foreground();
    EXPECT_THAT(alerts(book), ElementsAre("fox"));
}

TEST(PushMessages, OneThatStartedTheAppShowsWithTheFirstPage) {
    BookStage stage({.settings = {{"counterSession", 4}}});
    std::vector<std::string> shown;
    Java::showNativeAlert.provide([&](auto, auto message, auto...) { return shown.emplace_back(message); });
    Push::deliver(false, "owl", linkTo("owl"));
    // Nothing may appear between delivery and the first page; the alert is released by
    // startupPage().
    EXPECT_THAT(shown, IsEmpty());
    hub().startupPage();
    EXPECT_THAT(shown, ElementsAre("owl"));
}

TEST(PushMessages, WithoutTitleAndLinkAreOnlyLogged) {
    auto book = Book::openAt("cover", 3);
    // In turn: no extras, an array, a link without a title, a link of the wrong type, and arrays
    // nested 20,000 deep, which a parser without a depth limit would follow down the stack.
    const std::string extras[] = {"", "[1]", R"({"url": "https://example.org/"})",
                                  R"({"url": 1, "title": "t"})", std::string(20'000, '[')};
    for (const std::string& extra : extras) book.push("100%s", extra);
    EXPECT_THAT(alerts(book), IsEmpty());
    // The message must be logged as data: used as a format string, "%s" would read an argument
    // that is not there.
    EXPECT_THAT(book.log(), HasSubstr("OneSignal: message => 100%s"));
}

}  // namespace
}  // namespace vantry
