#include "book/runtime/PLXSwipe.h"
#include "book/support/BookStage.h"

namespace vantry {
namespace {

// The platform cancels the fingers that are down when a page starts to leave, and the page controls let go of
// them then. The detector forgets by itself as well, which is what these fingers, told to it directly, show.

TEST(Swipe, OneBegunOnAPageThatLeavesEndsNowhere) {
    BookStage stage;
    stage.openAt("chapter1", 22);
    PLXSwipe& swipe = *PLXSwipe::sharedPLXSwipe();
    int detected = 0;
    swipe.setOnSwipeDetected([&] { ++detected; });
    const auto finger = makeRef<Touch>(0, Vec2{1300, 1000});
    swipe.onTouchBegan(finger, nullptr);

    hub().turnForwardPage();
    stage.runFrames(1);
    finger->moveTo({200, 1000});
    swipe.onTouchMoved(finger, nullptr);
    swipe.onTouchEnded(finger, nullptr);
    stage.wait(1.1);
    EXPECT_EQ(bookModel().getCurrentPage(), 23);

    // The next page's own swipe turns it, and tells the page that was left nothing.
    stage.down({1300, 1000});
    stage.move({200, 1000});
    stage.up({200, 1000});
    EXPECT_EQ(bookModel().getCurrentPage(), 24);
    EXPECT_EQ(detected, 0);
}

}  // namespace
}  // namespace vantry
