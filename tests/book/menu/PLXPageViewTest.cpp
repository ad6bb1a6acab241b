/*
 * Drives a paged view with simulated fingers and a clock moved by hand, and checks where its pages
 * come to rest. The fixture makes the view through the object factory, fills it with four pages
 * and counts its events; drag() sends a whole gesture, and running the stage's frames afterwards
 * plays out the glide or the snap. As a row the view glides freely and stops between pages, while
 * as a column it settles on one. Positions are read from the first page, which stands at minus the
 * page width times the current index.
 */
#include "book/menu/PLXPageView.h"

#include "platform/base/Clock.h"
#include "platform/base/ObjectFactory.h"
#include "platform/ui/Button.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

/// Four pages of 600 × 400, on a phone.
class PLXPageViewTest : public Test {
protected:
    PLXPageViewTest() {
        view->setContentSize({600, 400});
        for (int i = 0; i < 4; ++i) view->addPage(view->createPage());
        view->addEventListener([this](PLXPageView*, auto) { ++turns; });
    }

    Vec2 firstPage() const { return view->getPage(0)->getPosition(); }

    /// Equal movements from the middle of the view, and the release.
    void drag(Vec2 step, int count, double secondsPerStep) {
        // The clock moves on before each movement, so the release comes at the same instant as the
        // last one. With secondsPerStep at 0 the whole drag takes no time.
        Vec2 finger{300, 200};
        stage.down(finger);
        for (int i = 0; i < count; ++i) {
            Clock::advance(secondsPerStep);
            stage.move(finger += step);
        }
        stage.up(finger);
    }

    // Declared before the view, whose initialiser already adds it to the stage.
    Stage stage;
    PLXPageView* view = stage.add(static_cast<PLXPageView*>(ObjectFactory::create("PLXPageView")));
    int turns = 0;
};

TEST_F(PLXPageViewTest, KeepsItsPagesInOrderAroundTheCurrentOne) {
    ui::Layout* inserted = view->createPage();
    view->insertPage(inserted, 1);
    view->addPage(inserted);
    view->insertPage(view->createPage(), -1);
    view->addWidgetToPage(ui::Button::create(), 9, false);
    view->addWidgetToPage(ui::Button::create(), 9, true);
    // Five calls add only two pages to the first four: a page already in the view is not added
    // again, and the indices -1 and 9 do not stretch the list.
    ASSERT_EQ(view->getPageCount(), 6);

    view->setCurPageIndex(5);
    view->setCurPageIndex(6);
    // Index 6 is past the end and leaves 5 current, so the page at index 1 stands at (1 - 5) × 600
    // = -2400.
    EXPECT_THAT(inserted->getPosition(), IsAt(-2400, 0));
    auto* copy = static_cast<PLXPageView*>(view->clone());
    EXPECT_THAT(copy->getPage(5)->getChildren(), SizeIs(1));

    view->removePageAtIndex(5);
    view->setContentSize({100, 50});
    EXPECT_EQ(view->getCurPageIndex(), 4);
    // Removing the current last page makes 4 current, and the pages take the view's new size: (1 -
    // 4) × 100 = -300.
    EXPECT_EQ(inserted->getBoundingBox(), (Rect{{-300, 0}, {100, 50}}));

    view->scrollToPage(0);
    // The pages go while a scroll towards one of them is still running; the frames and the drag
    // after it must cope with an empty view, whose index is -1.
    view->removeAllPages();
    stage.runFrames(2);
    drag({-10, 0}, 3, 0.1);
    EXPECT_EQ(view->getCurPageIndex(), -1);
    EXPECT_THAT(view->getChildren(), IsEmpty());
}

TEST_F(PLXPageViewTest, ARowGlidesWithTheFingersSpeedHoweverLongTheBookHasRun) {
    for (const double uptime : {0.0, 4294967.0}) {  // The second drag spans 2^32 ms.
        // The clock only goes forward. From 4294967.0 s the third movement, at 375 ms, passes 2^32
        // = 4294967296 ms, where a 32-bit count of milliseconds starts again from 0.
        Clock::advance(std::max(0.0, uptime - Clock::seconds()));
        view->setCurPageIndex(0);
        drag({-50, 0}, 3, 0.125);  // 0.4 points a millisecond: a speed of 680, for 340 points at most.
        stage.runFrames(1);
        // The finger has brought the page to -150, and the first frame adds 680 × 0.8 / 60 = 9.07
        // points.
        EXPECT_NEAR(firstPage().x, -150 - 680 * 0.8 / 60, 0.1);
        stage.wait(3);
        // Each frame goes 0.95 of the one before, so the steps add up to 9.07 / 0.05 = 181.3
        // points and the page ends near -331.
        EXPECT_NEAR(firstPage().x, -150 - 680 * 0.8 / 60 / 0.05, 1);
    }
    EXPECT_EQ(turns, 2);
    // The row has stopped more than half a page along, yet the index does not follow: each drag
    // gives one event and no turn.
    EXPECT_EQ(view->getCurPageIndex(), 0);
}

TEST_F(PLXPageViewTest, AReleaseWithNoMeasurableStretchDoesNotGlide) {
    view->setCurPageIndex(1);
    stage.wait(1);
    stage.tap({300, 200});
    stage.wait(1);
    EXPECT_THAT(firstPage(), IsAt(-600, 0));

    // No time passes between press and release, so no speed can be worked out; the page keeps the
    // 60 points of the drag and nothing more.
    drag({-20, 0}, 3, 0);
    stage.wait(1);
    EXPECT_THAT(firstPage(), IsAt(-660, 0));

    // Ten points in 50 ms move the page just as far as the finger went, from -660 to -670.
    drag({-2, 0}, 5, 0.01);
    stage.wait(1);
    EXPECT_THAT(firstPage(), IsAt(-670, 0));
}

TEST_F(PLXPageViewTest, TheEndsOfARowComeNoFurtherInThanTheMarginAndDrawBack) {
    for (const auto& [page, direction, end] : {std::tuple{0, 1.0f, 0.0f}, {3, -1.0f, -1800.0f}}) {
        view->setCurPageIndex(page);
        drag({direction * 50, 0}, 4, 0.02);
        // The finger travels 200 points but the end stops 150 in, on the first page to the right
        // and on the last, whose resting place is -3 × 600 = -1800, to the left.
        EXPECT_FLOAT_EQ(firstPage().x, end + direction * 150);
        stage.wait(3);
        EXPECT_NEAR(firstPage().x, end, 20);
    }
}

TEST_F(PLXPageViewTest, AColumnSnapsToTheNearestPage) {
    view->setDirection(PLXPageView::Direction::vertical);
    const auto pageAfterDragging = [&](float distance) {
        drag({0, distance}, 1, 0.1);
        stage.wait(2);
        EXPECT_THAT(view->getPage(view->getCurPageIndex())->getPosition(), IsNear(0, 0, 4));
        return view->getCurPageIndex();
    };
    // Pages are 400 high, so the turn comes at 200: the view is on page 0, which has none before
    // it, 190 points fall back and 210 go on to page 1.
    EXPECT_EQ(pageAfterDragging(-250), 0);
    EXPECT_EQ(pageAfterDragging(190), 0);
    EXPECT_EQ(pageAfterDragging(210), 1);
    view->setCustomScrollThreshold(50);
    // With a threshold of 50, a drag of 60 is enough to turn back, far short of half a page.
    EXPECT_EQ(pageAfterDragging(-60), 0);
}

TEST_F(PLXPageViewTest, AButtonInsideGivesUpItsTouchAfterFivePoints) {
    auto* button = ui::Button::create();
    button->setContentSize({200, 200});
    button->setPosition({300, 200});
    int clicks = 0;
    button->setTouchCallback([&](ui::Widget*, TouchPhase phase) { clicks += phase == TouchPhase::ended; });
    view->addWidgetToPage(button, 0, false);

    // Only the distance along the row counts. The 30 points upwards are ignored and exactly 5
    // sideways still leave the click to the button; at 6 the view takes the touch and moves by all
    // of it.
    drag({-5, 30}, 1, 0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(firstPage(), IsAt(0, 0));
    drag({-6, 0}, 1, 0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(firstPage(), IsAt(-6, 0));
}

TEST_F(PLXPageViewTest, ACloneKeepsTheSettingsAndTheOlderListener) {
    struct Counter {
        void count(PLXPageView*, PLXPageView::EventType) { ++calls; }
        int calls = 0;
    } counter;
    view->addEventListenerPLXPageView(&counter, &Counter::count);
    view->setDirection(PLXPageView::Direction::vertical);
    view->setCustomScrollThreshold(50);
    view->setUsingCustomScrollThreshold(false);

    auto* copy = stage.add(static_cast<PLXPageView*>(view->clone()));
    EXPECT_THAT(copy->getPages(), SizeIs(4));
    EXPECT_EQ(copy->getDirection(), PLXPageView::Direction::vertical);
    EXPECT_EQ(copy->getCustomScrollThreshold(), 50);
    EXPECT_FALSE(copy->isUsingCustomScrollThreshold());
    // The copy alone is scrolled, so the one call shows that the older kind of listener was
    // carried over with it.
    copy->scrollToPage(1);
    stage.wait(2);
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace
}  // namespace vantry
