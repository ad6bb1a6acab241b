/*
 * Replaces the packaged link list with a short one and looks links up by name while the book
 * stands at chapter1, page 16. Names match whatever their case, "ALL" finds the entry all_android,
 * and an unknown name gives an empty link. The book's own link alone gains the campaign and page
 * parameters.
 */
#include "book/online/PLXAppsLinks.h"
#include "book/support/AlteredBook.h"
#include "book/support/BookStage.h"
#include "platform/io/Plist.h"

namespace vantry {
namespace {

TEST(StoreLinks, OnlyTheBooksOwnTellsWhereTheReaderIs) {
    // Declared before the stage, so the folder that the stage reads its assets from outlives it.
    const AlteredBook altered;
    altered.replace(
        "PLXAppsLinks.plist",
        Plist::toText(ValueMap{{"vantry", "own"}, {"other", "theirs"}, {"all_android", "every"}}));
    BookStage stage({.assets = altered.folder()});
    stage.openAt("chapter1", 16);

    const std::pair<const char*, const char*> links[] = {{"VanTry", "own?pid=vantry_Ad&c=chapter1_16"},
                                                         {"Other", "theirs"},
                                                         {"ALL", "every"},
                                                         {"unknown", ""}};
    for (const auto& [name, link] : links) EXPECT_EQ(PLXAppsLinks::getLink(name), link);
}

}  // namespace
}  // namespace vantry
