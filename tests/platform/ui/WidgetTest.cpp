/*
 * Drives a button through simulated touches and checks which phases its callback hears, when the
 * touch falls through to the node below, and how cloning, removal and layout affect it. The
 * fixture records the phases in `heard` and counts in `touchesBelow` what the button let pass, so
 * a test can tell a refused touch from one that was taken.
 */
#include "platform/ui/Widget.h"

#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "support/Matchers.h"

namespace vantry::ui {
namespace {

using enum TouchPhase;

/// A button that covers (100, 100) to (200, 200), inside a panel, over a node that takes every touch.
class WidgetTest : public Test {
protected:
    WidgetTest() {
        // The count is raised before it is compared, so the listener claims every touch that gets
        // this far.
        stage.scene().addTouchListener({.began = [this](Touch*, Event*) { return ++touchesBelow > 0; }});
        // The panel ends at x = 150, through the middle of the button. With clipping on, a tap at
        // x = 110 still hits while one at x = 190 does not.
        panel->setContentSize({150, 300});
        panel->addChild(button);
        button->setContentSize({100, 100});
        button->setPosition(middle);
        button->setTouchCallback([this](Widget*, TouchPhase phase) { heard.push_back(phase); });
    }

    bool takesTapAt(Vec2 point) {
        heard.clear();
        stage.tap(point);
        return !heard.empty();
    }

    static constexpr Vec2 middle{150, 150};
    // Must come before `panel`, whose initializer already adds to the stage.
    Stage stage;
    Layout* panel = stage.add(Layout::create());
    Button* button = Button::create();
    std::vector<TouchPhase> heard;
    int touchesBelow = 0;
};

TEST_F(WidgetTest, ClicksOnlyWhenTheFingerLiftsOnIt) {
    stage.down(middle);
    stage.move({300, 150});
    stage.up({300, 150});
    // `exchange` empties the record for the next gesture.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(began, moved, cancelled));

    stage.down(middle);
    stage.move({300, 150});
    stage.move(middle);
    stage.up(middle);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(began, moved, moved, ended));

    stage.down(middle);
    stage.cancel(middle);
    EXPECT_THAT(heard, ElementsAre(began, cancelled));
    EXPECT_FALSE(button->isHighlighted());
    // The button claimed all three touches, even those that wandered off it, so nothing reached
    // the node below.
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(WidgetTest, TakesNoTouchWhileHiddenDisabledOrClippedAway) {
    // Full transparency is not the same as being hidden: the button still takes the tap.
    button->setOpacity(0);
    EXPECT_TRUE(takesTapAt({190, 150}));
    panel->setClippingEnabled(true);
    EXPECT_FALSE(takesTapAt({190, 150}));
    EXPECT_TRUE(takesTapAt({110, 150}));

    // Hiding or disabling the panel must shut off the button inside it too.
    for (Widget* widget : std::vector<Widget*>{button, panel}) {
        widget->setVisible(false);
        EXPECT_FALSE(takesTapAt({110, 150}));
        widget->setVisible(true);
        widget->setEnabled(false);
        EXPECT_FALSE(takesTapAt({110, 150}));
        widget->setEnabled(true);
    }
    // One tap fell through where the panel clips, and two for each of the two widgets.
    EXPECT_EQ(touchesBelow, 5);
}

TEST_F(WidgetTest, MayBeRemovedByItsOwnCallback) {
    stage.runFrames(1);
    // Removing the panel takes the button out of the scene while the button's own callback is
    // still running.
    button->setTouchCallback([this](Widget*, TouchPhase) { panel->removeFromParent(); });
    stage.tap(middle);
    EXPECT_THAT(stage.scene().getChildren(), IsEmpty());
}

TEST_F(WidgetTest, ACloneLooksAndActsLikeItsSource) {
    button->setName("answer");
    button->setTitleText("56");
    panel->setClippingEnabled(true);
    Widget* copy = stage.add(panel->clone());
    // With the source gone, only the copy can answer the taps, so `heard` fills only if the
    // callback was cloned too.
    panel->removeFromParent();

    EXPECT_EQ(copy->getChildByName<Button>("answer")->getTitleText(), "56");
    EXPECT_TRUE(takesTapAt({110, 150}));
    EXPECT_FALSE(takesTapAt({190, 150}));
}

TEST_F(WidgetTest, ALayoutLinesItsChildrenUpFromTheTopLeft) {
    panel->setLayoutType(Layout::Type::vertical);
    Widget* second = button->clone();
    panel->addChild(second);
    // Positions are centres: the first button fills the top 100 of 300, so the second is centred
    // at 300 - 150 = 150. No frame runs before the check.
    EXPECT_THAT(second->getPosition(), IsAt(50, 150));
    EXPECT_EQ(panel->findNextFocusedWidget(button), second);

    panel->setLayoutType(Layout::Type::horizontal);
    EXPECT_THAT(second->getPosition(), IsAt(150, 250));
    button->removeFromParent();
    // Removing the first child moves the second into its place without a further call.
    EXPECT_THAT(second->getPosition(), IsAt(50, 250));
}

}  // namespace
}  // namespace vantry::ui
