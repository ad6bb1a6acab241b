/*
 * Flicks a strip with a finger and measures how far it glides afterwards. The scroller is a shared
 * object that outlives each test, so the fixture gives it a new strip and new bounds every time.
 * Touches reach it through the scene, while glide() calls its update by hand to count frames
 * exactly.
 */
#include "book/toolkit/PLXScroll.h"

#include "support/Matchers.h"

namespace vantry {
namespace {

class Scroll : public Test {
protected:
    Scroll() {
        stage.scene().addTouchListener(touchHandlersOf(&scroller));
        // The bounds are given as lowest and highest x, then lowest and highest y. The 1 makes it
        // scroll along x, and a 2 along y.
        scroller.initScroll(-5000, 5000, 0, 0, 1, strip);
    }

    /// Moves a finger along x by each step in turn, 100 ms apart, and lifts it with the last.
    void flick(std::initializer_list<float> steps) {
        Vec2 finger{300, 200};
        stage.down(finger);
        for (const float step : steps) {
            stage.wait(0.1);
            // The 7 points along y must have no effect on a strip that scrolls along x.
            stage.move(finger += {step, 7});
        }
        stage.up(finger);
    }

    float glide(int frames) {
        const float before = strip->getPositionX();
        for (int i = 0; i < frames; ++i) scroller.update(Stage::frame);
        return strip->getPositionX() - before;
    }

    Stage stage;
    PLXScroll& scroller = *PLXScroll::sharedPLXScroll();
    Node* strip = stage.add(Node::create());
};

TEST_F(Scroll, GlidesAtTheSpeedOfTheLastStretch) {
    struct Case {
        std::initializer_list<float> steps;
        float speed;
    };
    // 60 points in 100 ms make a speed of 420.
    for (const Case& each : {Case{{}, 0}, Case{{10, 60}, 420}, Case{{-10, -60}, -420},
                             Case{{-50, -50, 10, 60}, 420},  // turned back
                             Case{{90, 90, 2, 60}, 420},     // hesitated
                             Case{{-10, 0, -60}, -210}}) {   // hesitation does not count leftwards
        flick(each.steps);
        // A speed of 420 moves the strip by 420 / 60 = 7 in the first frame and by 0.95 x 7 = 6.65
        // in the next.
        EXPECT_NEAR(glide(1), each.speed / 60, 0.1);
        EXPECT_NEAR(glide(1), 0.95 * each.speed / 60, 0.1);
    }
    EXPECT_EQ(strip->getPositionY(), 0);
}

TEST_F(Scroll, AnInstantFlickCountsAs20MsAndTravelsHalfItsSpeedAtMost) {
    scroller.initScroll(0, 0, -5000, 5000, 2, strip);
    stage.wait(1);
    stage.down({300, 100});
    stage.move({300, 110});
    stage.move({300, 130});
    stage.up({300, 130});
    glide(600);
    // The last 20 points in 20 ms make 1000 a second, times 0.7 is 700, and half of that is 350.
    // The finger itself had dragged the strip by 30.
    EXPECT_THAT(strip->getPosition(), IsAt(0, 30 + 350));
}

TEST_F(Scroll, StopsAtABoundAndAtATouch) {
    scroller.initScroll(-100, 0, 0, 0, 1, strip);
    flick({40});
    // Dragging is held to the bounds as well, so the 40 points to the right are lost.
    EXPECT_EQ(strip->getPositionX(), 0);
    flick({-10, -60});
    EXPECT_EQ(strip->getPositionX(), -70);
    glide(30);
    EXPECT_EQ(strip->getPositionX(), -100);

    flick({10, 30});
    EXPECT_GT(glide(1), 0);
    stage.tap({5, 5});
    EXPECT_EQ(glide(30), 0);
}

TEST_F(Scroll, OutlivesItsTarget) {
    flick({10, 60});
    // The strip goes while its glide is running, and neither an update nor a whole flick may then
    // reach for it.
    strip->removeFromParent();
    scroller.update(Stage::frame);
    flick({10, 60});

    strip = stage.add(Node::create());
    scroller.initScroll(-5000, 5000, 0, 0, 1, strip);
    EXPECT_EQ(glide(1), 0);
}

TEST_F(Scroll, ARunningGlideGoesOnWithTheNextTarget) {
    flick({10, 60});
    strip = stage.add(Node::create());
    scroller.initScroll(-5000, 5000, 0, 0, 1, strip);
    // Setting a new target does not stop a glide: the new strip takes over the 7 points a frame.
    EXPECT_NEAR(glide(1), 7, 0.1);
}

}  // namespace
}  // namespace vantry
