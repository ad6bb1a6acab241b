/*
 * Paints on a canvas over white paper and judges the result by pixels, particle systems and sound
 * volume. The fixture opens a page, turns swiping off and lays the paper and the canvas on it.
 * Tests then send touches through the stage, or straight to the dispatcher when one event needs
 * several fingers.
 */
#include "book/toolkit/PLXDraw.h"

#include "book/runtime/Require.h"
#include "book/support/BookStage.h"
#include "platform/sound/SoundOutput.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

struct Canvas : Test {
    BookStage stage{{.phone = true}};
    PLXDraw* canvas = PLXDraw::create();

    Canvas() {
        // The canvas has no parent until it is added below, and `openAt` runs frames in between.
        // This reference keeps it alive meanwhile.
        const RefPtr held = canvas;
        Node& page = stage.openAt();
        // Otherwise a stroke across the canvas could count as a swipe and turn the page.
        hub().setCanSwipe(false);
        page.addChild(solidSprite({{}, visibleSize()}, pixels::white));
        page.addChild(canvas);
        canvas->scheduleUpdate();
    }

    void send(TouchPhase phase, std::vector<Finger> fingers) const {
        EventDispatcher::instance().dispatch(phase, fingers);
    }

    void stroke(Vec2 from, Vec2 to) const {
        stage.down(from);
        stage.move(to);
        stage.up(to);
    }

    /// 0 on the white paper, 255 on full red.
    int paintAt(Vec2 point) { return 255 - stage.pixelAt(point).g; }
    const Node::Children& particleSystems() const { return canvas->getChildren().back()->getChildren(); }
};

TEST_F(Canvas, EveryFingerOfAnEventPaintsAndTheEraserTakesItAway) {
    send(TouchPhase::began, {{0, {100, 300}}, {1, {100, 800}}});
    send(TouchPhase::moved, {{0, {500, 300}}, {1, {500, 800}}});
    send(TouchPhase::ended, {{0, {500, 300}}, {1, {500, 800}}});
    EXPECT_GT(paintAt({300, 300}), 200);
    EXPECT_GT(paintAt({300, 800}), 200);
    // Halfway between the two lines the paper must stay white, so the points of one finger are not
    // joined to the other's.
    EXPECT_EQ(paintAt({300, 550}), 0);

    canvas->drawMode = false;
    // The eraser crosses only the lower line, at x = 300, so the upper one must keep its paint.
    stroke({300, 150}, {300, 450});
    EXPECT_LT(paintAt({300, 300}), 30);
    EXPECT_GT(paintAt({300, 800}), 200);
}

TEST_F(Canvas, PaintsOnlyInsideItsAreaAndWhileEnabled) {
    Node* area = Node::create();
    area->setName("rect");
    // The area reaches up to y = 500. The stroke at 800 lies outside it, the one at 200 is made
    // while disabled, and only the one at 400 may leave paint.
    area->setContentSize({640, 500});
    canvas->addChild(area);
    stroke({100, 800}, {500, 800});
    canvas->enabled = false;
    stroke({100, 200}, {500, 200});
    canvas->enabled = true;
    stroke({100, 400}, {500, 400});
    EXPECT_THAT((std::vector{paintAt({300, 800}), paintAt({300, 200}), paintAt({300, 400})}),
                ElementsAre(0, 0, Gt(200)));
}

TEST_F(Canvas, ParticlesFollowTheStrokeAndGoTwoSecondsAfterIt) {
    canvas->particleFile = "Particles/particula_scratch.plist";
    stage.down({100, 300});
    stage.move({110.5f, 300});
    ASSERT_THAT(particleSystems(), SizeIs(1));
    EXPECT_THAT(particleSystems().front()->getPosition(), IsAt(101.5f, 300));

    // A cancelled touch must end the stroke as a lifted finger does. The checks at 1.9 and 2.1 s
    // enclose the two seconds.
    stage.cancel({110.5f, 300});
    stage.wait(1.9);
    EXPECT_THAT(particleSystems(), SizeIs(1));
    stage.wait(0.2);
    EXPECT_THAT(particleSystems(), IsEmpty());
}

TEST_F(Canvas, ClosingTheMenuClearsParticlesThatAreStillDueToBeRemoved) {
    canvas->particleFile = "Particles/particula_scratch.plist";
    stroke({100, 300}, {200, 300});
    hub().showMenu();
    stage.wait(1.3);
    const Node* close = require(hub().menuRootNode, "pageHolder/closeMenuButton");
    stage.tap(close->convertToWorldSpace(close->getContentSize().center()));
    stage.wait(0.8);
    EXPECT_THAT(particleSystems(), IsEmpty());
    // Gives removals that were still due the time to run after their particles have gone; the test
    // has to survive that.
    stage.wait(3);
}

TEST_F(Canvas, ItsSoundSwellsWithTheStrokesAndDiesAway) {
    canvas->setPaintFX("fx_tellmar_p23_rascar");
    const auto volume = [] { return SoundOutput::snapshot()["channels"][0]["volume"].asFloat(); };
    stage.down({100, 300});
    // Moves in each of 20 frames, a third of a second. Reaching 0.5 means a gain of 0.025 a frame,
    // or 1.5 a second.
    for (int frame = 1; frame <= 20; ++frame) {
        stage.move({100 + 3.0f * frame, 300});
        stage.runFrames(1);
    }
    EXPECT_NEAR(volume(), 0.5, 0.01);
    stage.wait(0.6);
    EXPECT_EQ(volume(), 0);
}

}  // namespace
}  // namespace vantry
