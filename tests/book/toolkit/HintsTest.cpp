/*
 * Checks two animated hints on a page inside the test's process, by stepping time and reading
 * nodes, the book model and the journal.
 */
#include "book/support/BookStage.h"
#include "book/toolkit/PLXFinger.h"
#include "book/toolkit/zoom_effect.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

// The order of the members matters: `page` is obtained from `stage`, which must therefore exist
// first.
class FingerHint : public Test {
protected:
    FingerHint() {
        finger->setPosition({1200, 500});
        finger->setOpacity(0);
        PLXFinger* hint = PLXFinger::create();
        hint->addChild(finger);
        page.addChild(hint);
    }

    BookStage stage;
    Node& page = stage.openAt("cover", 3);
    Node* finger = Node::create();
};

TEST_F(FingerHint, SlidesLeftEveryCycleAndTurnsThePageAfterTheThird) {
    // A cycle lasts 6.5 s and is looked at after 5 and 6 s. The page is still 3 at 19 s and has
    // turned by 19.5 s.
    for (int cycle = 0; cycle < 3; ++cycle) {
        stage.wait(5);
        EXPECT_THAT(finger->getPosition(), IsAt(1200, 500));
        EXPECT_EQ(finger->getOpacity(), 0);
        stage.wait(1);
        EXPECT_THAT(finger->getPosition(), IsAt(300, 500));
        EXPECT_EQ(finger->getOpacity(), 255);
        EXPECT_EQ(bookModel().getCurrentPage(), 3);
        stage.wait(0.5);
    }
    EXPECT_EQ(bookModel().getCurrentPage(), 4);
}

TEST_F(FingerHint, DoesNotTurnThePageThatFollowsItsOwn) {
    // This is 0.3 s before the hint would turn the page. A turn that still came would show as page
    // 4 and a second transition.
    stage.wait(19.2);
    hub().turnToPage(3, 2, Direction::forward);
    stage.wait(2);
    EXPECT_EQ(bookModel().getCurrentPage(), 3);
    EXPECT_THAT(stage.journal("transition"), SizeIs(1));
}

TEST(ZoomHint, LoopsOneFigureHoweverOftenItEnters) {
    BookStage stage;
    Node& page = stage.openAt();
    zoom_effect* hint = stage.add(zoom_effect::create());
    // Changing the parent makes the hint enter again; a figure built a second time would be a
    // second child.
    hint->moveToParent(&page);
    stage.wait(10);
    EXPECT_THAT(hint->getChildren(), SizeIs(1));
    EXPECT_THAT(hint->skeleton->getTrackAnimations(), ElementsAre("zoom"));
    EXPECT_THAT(stage.journal("missing"), IsEmpty());
}

}  // namespace
}  // namespace vantry
