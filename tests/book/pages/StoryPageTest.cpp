#include "book/runtime/PLXAudioManager.h"
#include "book/support/Book.h"
#include "book/support/BookStage.h"

namespace vantry {
namespace {

/// What a page of chapter 1 makes of the chapter's music parameter. The book model has its own say while
/// the page is built, so the parameter is cleared between that and the page's entering.
float scoreAfterEntering(BookStage& stage, int page) {
    hub().turnToPage(page, 2, Direction::forward);
    audio().setParameter("pags_ch1", 0);
    stage.wait(1.1);
    return audio().getParameterValue("pags_ch1");
}

TEST_ON_BOTH_DEVICES(ScoredPage, SteersTheMusicOnlyOnATablet) {
    const bool phone = device == DeviceClass::phone;
    BookStage stage({.phone = phone});
    stage.openAt();
    for (const int page : {3, 6, 14, 16, 20}) EXPECT_EQ(scoreAfterEntering(stage, page), phone ? 0 : page);
    for (const int page : {2, 19}) EXPECT_EQ(scoreAfterEntering(stage, page), 0) << page;
    EXPECT_EQ(scoreAfterEntering(stage, 4), 4) << "the rooftops steer it on a phone too";
}

}  // namespace
}  // namespace vantry
