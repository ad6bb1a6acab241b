/*
 * Drives a scrolling strip with simulated fingers and checks the position of its inner container
 * frame by frame. drag() sends five movements and a release, after which the strip may glide on,
 * spring back from an end or stay, and the stage's frames play that out. The fixture's listener
 * gathers the events in order, so a test clears the list before the part it wants to judge. x()
 * follows the `strip` pointer, which the cloning test turns to the copy.
 */
#include "book/menu/PLXScrollView.h"

#include "platform/base/Clock.h"
#include "platform/base/ObjectFactory.h"
#include "platform/ui/Button.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

using enum PLXScrollView::EventType;
using Direction = PLXScrollView::Direction;

/// A strip 400 wide whose content may lie between x = -1800 and x = 200, and starts at 0.
class PLXScrollViewTest : public Test {
protected:
    // The content's own edges would allow x from 400 - 2400 = -2000 to 0. The range of a row lies
    // 200 further right at both ends.
    PLXScrollViewTest() {
        strip->setContentSize({400, 100});
        strip->setInnerContainerSize({2400, 100});
        strip->setBounceEnabled(true);
        strip->addEventListener([this](PLXScrollView*, auto type) { events.push_back(type); });
    }

    float x() const { return strip->getInnerContainerPosition().x; }

    /// Five equal movements from the middle of the strip, and the release.
    void drag(float step, double secondsPerStep, double pause = 0) {
        Vec2 finger{200, 50};
        stage.down(finger);
        for (int i = 0; i < 5; ++i) {
            Clock::advance(secondsPerStep);
            stage.move(finger += {step, 0});
        }
        // The pause falls after the last movement and before the release, as when a finger comes
        // to rest before lifting.
        Clock::advance(pause);
        stage.up(finger);
    }

    Stage stage;
    PLXScrollView* strip = stage.add(static_cast<PLXScrollView*>(ObjectFactory::create("PLXScrollView")));
    std::vector<PLXScrollView::EventType> events;
};

TEST_F(PLXScrollViewTest, AFlickGlidesOnUnlessTheFingerPausedOrReturns) {
    drag(-25, 0.0625);  // 400 points a second: 280 points on, over the fourth root of 80 seconds.
    EXPECT_FLOAT_EQ(x(), -125);
    stage.wait(1.5);
    // The fourth root of 80 is 2.99, so 1.5 s is half the glide. It slows with the fifth power of
    // the time left, so (1/2)⁵ = 1/32 of the 280 points remains.
    EXPECT_NEAR(x(), -125 - 280 * 31 / 32.0, 1.5);
    stage.wait(1.5);
    EXPECT_NEAR(x(), -405, 1.5);

    strip->jumpToLeft();
    // After 0.3 s at rest the flick is forgotten, and the strip stays where the finger left it, 5
    // × 25 = 125 points on.
    drag(-25, 0.0625, 0.3);
    stage.wait(1);
    EXPECT_FLOAT_EQ(x(), -125);

    drag(-25, 0.0625);
    // A new touch stops the glide before a frame of it has run, so x is just the two drags, -125 -
    // 125.
    stage.down({200, 50});
    stage.wait(1);
    EXPECT_FLOAT_EQ(x(), -250);
}

TEST_F(PLXScrollViewTest, ItsGlideAndItsSpringCanBeTuned) {
    strip->setDragInertiaMultiplier(0.25f);
    drag(-25, 0.0625);
    stage.wait(3);
    // The glide is the speed times the multiplier, 400 × 0.25 = 100 points, against 280 in the
    // test above.
    EXPECT_NEAR(x(), -125 - 100, 1);

    strip->setInertiaScrollEnabled(false);
    strip->jumpToLeft();
    drag(-25, 0.0625);
    stage.wait(1);
    EXPECT_FLOAT_EQ(x(), -125);

    strip->setBounceBackDuration(0.1f);
    strip->jumpToPercentHorizontal(100);
    stage.wait(0.15);
    // The jump to 100 percent ends at the row's limit, and the wait leaves the shortened spring of
    // 0.1 s time to finish.
    EXPECT_NEAR(strip->getInnerContainer()->getPositionX(), -1800, 0.01);

    const auto* copy = static_cast<PLXScrollView*>(strip->clone());
    EXPECT_TRUE(copy->isBounceEnabled());
    EXPECT_FALSE(copy->isInertiaScrollEnabled());
    EXPECT_EQ(copy->getDirection(), Direction::horizontal);
}

TEST_F(PLXScrollViewTest, FollowsAtHalfSpeedPastItsEndAndSpringsBackOnce) {
    // With a time of 0 the scroll is carried out by the next frame and stops at the left limit,
    // 200.
    strip->scrollToLeft(0, true);
    stage.runFrames(1);
    EXPECT_FLOAT_EQ(x(), 200);

    events.clear();
    drag(20, 0.02);
    // The first movement starts on the limit and counts in full; the other four start beyond it
    // and count half.
    EXPECT_FLOAT_EQ(x(), 200 + 20 + 4 * 10);
    EXPECT_THAT(std::span(events).first(4), ElementsAre(bounceLeft, containerMoved, scrolling, scrollToLeft));
    stage.wait(0.5);
    // The spring takes 1 s and slows with the fifth power, so halfway through 1/32 of the 60
    // points is left, about 1.9.
    EXPECT_NEAR(x(), 200 + 60 / 32.0, 0.01);
    stage.wait(0.55);
    EXPECT_NEAR(x(), 200, 0.01);

    events.clear();
    stage.wait(2);
    // A strip back at its limit has to be quiet; repeated events here would mean that the spring
    // starts again and again.
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PLXScrollViewTest, AScrollPastTheEndBrakesWithBounceAndStopsWithout) {
    strip->startAutoScrollToDestination({-3000, 0}, 2, false);
    float furthest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        stage.runFrames(1);
        furthest = std::min(furthest, x());
    }
    // At 3000 points in 2 s a frame covers 25, so the first frame past the limit of -1800 stands
    // at -1825. The 1175 points still to go are cut to 3 percent, about 35, so it turns back near
    // -1860.
    EXPECT_NEAR(furthest, -1825 - 0.03 * 1175, 1);
    EXPECT_NEAR(x(), -1800, 0.01);
    EXPECT_THAT(events, Contains(bounceRight));

    strip->setBounceEnabled(false);
    strip->startAutoScrollToDestination({3000, 0}, 1, true);
    stage.wait(0.5);
    EXPECT_NEAR(x(), 200, 0.01);
    drag(20, 0.02);
    EXPECT_NEAR(x(), 200, 0.01);
}

TEST_F(PLXScrollViewTest, AButtonInsideClicksUntilTheFingerTravelsFarEnoughToScroll) {
    auto* button = ui::Button::create();
    button->setContentSize({200, 100});
    button->setPosition({200, 50});
    int clicks = 0;
    button->setTouchCallback([&](ui::Widget*, TouchPhase phase) { clicks += phase == TouchPhase::ended; });
    strip->addChild(button);

    // Five steps of 2.2 make 11 points, under the limit, so the button keeps the touch and the
    // strip does not move.
    drag(2.2f, 0.2);  // The limit is 11.55 points at 264 dots per inch.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(x(), 0);
    EXPECT_THAT(strip->getTouchBeganPosition(), IsAt(200, 50));

    drag(2.4f, 0.2);
    EXPECT_EQ(clicks, 1);
    // The total passes 11.55 only with the fifth step, at 12 points. The strip follows that step
    // alone and does not catch up on the 9.6 before it.
    EXPECT_NEAR(x(), 2.4, 0.01);

    stage.down({200, 50});
    stage.move({220, 50});
    stage.move({200, 50});
    stage.up({200, 50});
    EXPECT_EQ(clicks, 1) << "a press lost to a drag stays lost when the finger comes back";

    strip->removeAllChildren();
    EXPECT_FALSE(button->getParent());
    drag(10, 0.2);
    // The parts are 2.4 from before, 20 from the press that came back, and 50 from this drag. The
    // way back was not followed, because it ended within the limit of its starting point; with no
    // button the drag counts from its first movement.
    EXPECT_NEAR(x(), 72.4, 0.01);
}

TEST_F(PLXScrollViewTest, ScrollsAndJumpsToEdgesCornersAndPercents) {
    using View = PLXScrollView;
    const struct {
        void (View::*jump)();
        void (View::*scroll)(float, bool);
        Vec2 destination;
    } cases[] = {
        {&View::jumpToTop, &View::scrollToTop, {-500, -400}},
        {&View::jumpToBottom, &View::scrollToBottom, {-500, 0}},
        {&View::jumpToRight, &View::scrollToRight, {-2000, -100}},
        {&View::jumpToTopLeft, &View::scrollToTopLeft, {0, -400}},
        {&View::jumpToTopRight, &View::scrollToTopRight, {-2000, -400}},
        {&View::jumpToBottomLeft, &View::scrollToBottomLeft, {0, 0}},
        {&View::jumpToBottomRight, &View::scrollToBottomRight, {-2000, 0}},
    };
    strip->setInnerContainerSize({2400, 500});
    strip->jumpToBottomRight();
    // Making the content 500 high keeps its top at the strip's top, at y = 100 - 500 = -400. The
    // jump to a corner then changes nothing, as the strip still scrolls only sideways.
    EXPECT_THAT(strip->getInnerContainerPosition(), IsAt(0, -400)) << "corners need both directions";

    strip->setDirection(Direction::both);
    for (const auto& [jump, scroll, destination] : cases) {
        // Starts away from all edges: 25 percent across is -500, and 75 percent down is -100, as y
        // runs from -400 at the top to 0 at the bottom. A jump to one edge must leave the other
        // coordinate at that value.
        strip->jumpToPercentBothDirection({25, 75});
        std::invoke(jump, strip);
        EXPECT_EQ(strip->getInnerContainerPosition(), destination);
        strip->jumpToPercentBothDirection({25, 75});
        std::invoke(scroll, strip, 0, false);
        // A scroll of 0 seconds takes effect with the next frame, unlike a jump, which is checked
        // at once.
        stage.runFrames(1);
        EXPECT_EQ(strip->getInnerContainerPosition(), destination);
    }
}

TEST_F(PLXScrollViewTest, AColumnIsNotHeldBackByTheSidewaysLimits) {
    strip->setDirection(Direction::vertical);
    strip->setBounceEnabled(false);
    strip->setInnerContainerSize({0, 500});
    // Content is never narrower than the strip: the width of 0 becomes 400, while the height of
    // 500 stands.
    EXPECT_EQ(strip->getInnerContainerSize(), (Size{400, 500}));
    strip->scrollToBottom(0.5f, true);
    stage.wait(0.6);
    // The bottom is at y = 0, and x has to stay at 0 although a row would let its left end come in
    // to 200.
    EXPECT_THAT(strip->getInnerContainerPosition(), IsAt(0, 0));
}

TEST_F(PLXScrollViewTest, ACloneCarriesOnWithTheSameContentAndListeners) {
    struct Legacy {
        void hear(PLXScrollView*, PLXScrollView::EventType type) { heard.push_back(type); }
        std::vector<PLXScrollView::EventType> heard;
    } legacy;
    std::vector<int> numbers;
    strip->addEventListenerScrollView(&legacy, &Legacy::hear);
    strip->setGenericCallback([&](ui::Widget*, int number) { numbers.push_back(number); });
    strip->setDragMultiplier(2);
    strip->addChild(ui::Layout::create());
    strip->jumpToPercentHorizontal(50);

    auto* copy = stage.add(static_cast<PLXScrollView*>(strip->clone()));
    // Points the fixture at the copy and takes the old strip off the stage, so the touches below
    // reach the copy alone.
    std::exchange(strip, copy)->removeFromParent();
    // Drops what the steps before the touch reported. The older listener's list is not cleared, so
    // it must have heard nothing from them.
    numbers.clear();
    stage.down({200, 50});
    stage.move({190, 50});
    // Halfway is -1000, and the drag multiplier of 2 makes 20 points out of the finger's 10.
    EXPECT_FLOAT_EQ(x(), -1020);
    EXPECT_THAT(strip->getChildren(), SizeIs(1));
    EXPECT_THAT(legacy.heard, ElementsAre(scrolling));
    EXPECT_THAT(numbers, ElementsAre(9, 4));
    stage.up({190, 50});
}

}  // namespace
}  // namespace vantry
