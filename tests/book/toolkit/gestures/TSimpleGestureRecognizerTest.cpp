/*
 * Feeds simulated fingers to a gesture recognizer and compares what it reports, as lines of text,
 * with the expected gestures. The fixture is itself the handler: the recognizer calls it back, it
 * logs kind, number, place and detail, and seen() hands the log over. Time matters as much as
 * place, so presses and pauses are given in seconds of the stage's clock. Each kind of gesture has
 * its own running number, which continues through a test.
 */
#include "book/toolkit/gestures/TSimpleGestureRecognizer.h"

#include <fmt/core.h>

#include "support/Matchers.h"

namespace vantry {
namespace {

class Gestures : public Test, TGestureHandler {
protected:
    Gestures() {
        recognizer->setGestureHandler(this);
        TouchListener listener = touchHandlersOf(recognizer.get());
        listener.began = [this](Touch* touch, Event* event) {
            // The recognizer's answer is turned round, so a touch for which it returns false is
            // one that the listener claims.
            return !recognizer->onTouchBegan(touch, event);
        };
        stage.scene().addTouchListener(listener);
    }

    // The finger is down for the first time span, and the second passes after it is lifted.
    void press(Vec2 point, double seconds, double pause = 0) {
        stage.down(point);
        stage.wait(seconds);
        stage.up(point);
        stage.wait(pause);
    }

    /// The gestures since the last look.
    std::vector<std::string> seen() { return std::exchange(log, {}); }

    Stage stage;
    RefPtr<TSimpleGestureRecognizer> recognizer = makeRef<TSimpleGestureRecognizer>();

private:
    static std::string text(Vec2 point) { return fmt::format("{},{}", point.x, point.y); }
    // Adding zero turns a negative zero into a plain one, so that no turn is logged as "-0".
    static std::string text(float number) { return fmt::format("{:.3g}", number + 0.0f); }

    bool note(const char* kind, const TGesture* gesture, const std::string& detail) {
        log.push_back(
            fmt::format("{} #{} at {}: {}", kind, gesture->getID(), text(gesture->getLocation()), detail));
        return true;
    }

    bool onGestureTap(TGestureTap* tap) override {
        return note("tap", tap, std::to_string(tap->getNumClicks()));
    }
    bool onGestureLongPress(TGestureLongPress* press) override {
        return note("press", press, text(press->getThreshold()));
    }
    bool onGesturePan(TGesturePan* pan) override { return note("pan", pan, text(pan->getTranslation())); }
    bool onGesturePinch(TGesturePinch* pinch) override {
        return note("pinch", pinch, text(pinch->getScale()));
    }
    bool onGestureRotation(TGestureRotation* turn) override {
        return note("turn", turn, text(turn->getRotation()));
    }
    bool onGestureSwipe(TGestureSwipe* swipe) override {
        return note("swipe", swipe, text(swipe->getEndLocation()) + " in " + text(swipe->getDuration()));
    }

    std::vector<std::string> log;
};

TEST_F(Gestures, ASingleTapWaitsUntilNoSecondCanFollow) {
    // 0.25 s after the finger is lifted a second tap could still come, so nothing is told. By 0.35
    // s the wait is over.
    press({50, 50}, 0.2, 0.25);
    EXPECT_THAT(seen(), IsEmpty());
    stage.wait(0.1);
    EXPECT_THAT(seen(), ElementsAre("tap #0 at 50,50: 1"));

    press({50, 50}, 0.05, 0.1);
    // 19 points away still makes a double tap, while 20 does not. In that case only the later tap
    // is reported, as a single one.
    press({69, 50}, 0.05, 1);
    EXPECT_THAT(seen(), ElementsAre("tap #1 at 69,50: 2"));

    press({50, 50}, 0.05, 0.1);
    press({70, 50}, 0.05, 1);  // too far
    EXPECT_THAT(seen(), ElementsAre("tap #2 at 70,50: 1"));

    press({50, 50}, 0.05, 0.2);
    // The second finger lands in time but lifts 0.4 s after the first one did. The single tap has
    // been told by then, and the double tap follows all the same.
    press({50, 50}, 0.2, 1);  // lifted after the wait
    EXPECT_THAT(seen(), ElementsAre("tap #3 at 50,50: 1", "tap #4 at 50,50: 2"));
}

TEST_F(Gestures, TheSettingsChooseWhatTwoQuickTapsGive) {
    struct Case {
        bool single, twice, waits;
        std::vector<Matcher<std::string>> gestures;
    };
    // Without the wait, the single taps are told at once and the double tap comes on top. With
    // both kinds of tap off, a short touch ends up as a swipe.
    for (const Case& each : {Case{true, true, false, {EndsWith(": 1"), EndsWith(": 1"), EndsWith(": 2")}},
                             Case{true, false, true, {EndsWith(": 1"), EndsWith(": 1")}},
                             Case{false, true, true, {EndsWith(": 2")}},
                             Case{false, false, true, {StartsWith("swipe #0"), StartsWith("swipe #1")}}}) {
        recognizer->setTapEnabled(each.single);
        recognizer->setDoubleTapEnabled(each.twice);
        recognizer->setTapRequiresDoubleTapRecognitionToFail(each.waits);
        press({50, 50}, 0.05, 0.1);
        press({50, 50}, 0.05, 1);
        EXPECT_THAT(seen(), ElementsAreArray(each.gestures));
    }
}

TEST_F(Gestures, ACreepingFingerTapsAndAJumpingOneSwipesIfItIsQuick) {
    const auto stroke = [this](float step, double seconds) {
        stage.down({0, 0});
        stage.move({0, step});
        stage.move({0, 2 * step});
        stage.wait(seconds);
        stage.up({0, 2 * step});
        stage.wait(1);
        return seen();
    };
    // Steps of 10 still count as holding still, though they add up to 20, and the tap is placed
    // where the finger landed. A step of 11 rules the tap out, and 0.35 s is too slow for a swipe.
    EXPECT_THAT(stroke(10, 0.2),
                ElementsAre("pan #0 at 0,10: 0,10", "pan #0 at 0,20: 0,10", "tap #0 at 0,0: 1"));
    EXPECT_THAT(stroke(11, 0.35), ElementsAre("pan #1 at 0,11: 0,11", "pan #1 at 0,22: 0,11"));
    recognizer->setPanEnabled(false);
    EXPECT_THAT(stroke(-11, 0.2), ElementsAre("swipe #0 at 0,0: 0,-22 in 0.2"));
}

TEST_F(Gestures, OnlyAFingerThatStaysDownAndStillPressesLong) {
    press({50, 50}, 1.1, 1);
    // The press is told once the finger has been down for 1 s, and lifting it adds no tap.
    EXPECT_THAT(seen(), ElementsAre("press #0 at 50,50: 1"));

    stage.down({50, 50});
    // A single point of movement is enough to give up the long press, though it does make a pan.
    stage.move({51, 50});
    stage.wait(1.1);
    stage.up({51, 50});
    stage.down({50, 50});
    // Cancelling must stop the timer too, or a press would be told for a finger that is gone.
    stage.cancel({50, 50});
    stage.wait(1.1);
    EXPECT_THAT(seen(), ElementsAre(StartsWith("pan")));
}

TEST_F(Gestures, TwoFingersPinchAndTurnOnceBothHaveMovedAndAThirdIsIgnored) {
    stage.down({90, 200}, 0);
    stage.down({300, 200}, 1);
    stage.down({10, 10}, 2);
    stage.move({100, 200}, 0);
    EXPECT_THAT(seen(), IsEmpty());

    stage.move({310, 200}, 1);
    // The place is midway between the fingers, with the second taken where it stood before this
    // move: (100 + 300) / 2 = 200.
    EXPECT_THAT(seen(), ElementsAre("turn #0 at 200,200: 0"));
    stage.move({20, 20}, 2);
    stage.up({20, 20}, 2);
    stage.move({500, 200}, 1);
    // The distance has grown from 300 - 100 = 200 to 500 - 100 = 400, which makes a scale of 2.
    // The third finger's move and lift left no trace.
    EXPECT_THAT(seen(), ElementsAre("pinch #0 at 200,200: 2", "turn #0 at 200,200: 0"));
    recognizer->setPinchEnabled(false);
    stage.move({200, 100}, 1);
    // The turn is measured about the fixed middle (200, 200), clockwise being positive: the second
    // finger has gone from its right to straight below it, hence 90.
    EXPECT_THAT(seen(), ElementsAre("turn #0 at 200,200: 90"));

    stage.up({200, 100}, 1);
    stage.down({100, 400}, 1);
    stage.move({0, 400}, 1);
    // A finger put down again starts a new gesture with a new middle, (100, 300). Seen from there
    // it goes from straight above to the upper left, 45 anticlockwise.
    EXPECT_THAT(seen(), ElementsAre("turn #1 at 100,300: -45"));
}

TEST_F(Gestures, FingersOnOnePointMakeNoPinch) {
    stage.down({100, 100}, 0);
    stage.down({100, 100}, 1);
    stage.move({50, 100}, 0);
    stage.move({150, 100}, 1);
    // This puts the second finger on the first. The distance is 0 and gives no usable scale, so
    // only the turn is told.
    stage.move({50, 100}, 1);
    EXPECT_THAT(seen(), ElementsAre(StartsWith("turn"), StartsWith("turn")));
}

TEST_F(Gestures, ItsTimersGoWithIt) {
    press({50, 50}, 0.1);
    // The tap is still waiting for a second one when its recognizer goes. No touch may follow in
    // this test, because the fixture's listener reaches the recognizer through this pointer.
    recognizer = nullptr;
    stage.wait(2);
    EXPECT_THAT(seen(), IsEmpty());
}

}  // namespace
}  // namespace vantry
