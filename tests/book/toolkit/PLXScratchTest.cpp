/*
 * Rubs a cover off a picture with simulated fingers and checks the pixels, the bursts of particles
 * and the volume of the scratching sound. The fixture builds the picture and its cover, a test may
 * add an area or a brush, and enter() then puts the whole on the page. Those additions have to
 * come before enter(), and the touches after it. Particles and sound are tied to the area and to
 * movement, whereas erasing works on the whole cover.
 */
#include "book/toolkit/PLXScratch.h"

#include "book/support/BookStage.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/sound/SoundOutput.h"
#include "support/AudioState.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

/// A green picture from (200, 600) to (1000, 1400), under a cover that is red above and white below, on blue.
class Scratch : public Test {
protected:
    Scratch() {
        page.addChild(solidSprite({{}, visibleSize()}, pixels::blue));
        scratch->setPosition({200, 600});
        // The order of the children gives them their parts: the picture first, the cover second
        // and, where there is one, the brush third.
        scratch->addChild(solidSprite({{}, {800, 800}}, pixels::green));
        scratch->addChild(spriteOf(imageOf({"RR", "WW"}, 400)));
    }

    void enter(const std::string& brushScale = {}) {
        scratch->addComponent(make<CustomData>(brushScale));
        page.addChild(scratch);
    }

    /// The left half of the picture.
    void addParticleRect() {
        // On the screen this reaches from x = 200 to 600, so touches at 800 or 900 are outside.
        Node* area = Node::create();
        area->setName("particleRect");
        area->setContentSize({400, 800});
        scratch->addChild(area);
    }

    void rub(Vec2 point) {
        stage.down(point);
        stage.runFrames(1);
        stage.up(point);
    }

    int bursts() const {
        // Bursts are looked for on the page, beside the scratch node and not inside it.
        return std::ranges::count_if(page.getChildren(),
                                     [](Node* node) { return dynamic_cast<ParticleSystem*>(node); });
    }
    static float volume() {
        return AudioState(SoundOutput::snapshot()).channel("fx_tellmar_p23_rascar").volume;
    }

    BookStage stage;
    // Needs the stage, so it has to be declared after it. Both are ready when the constructor's
    // body runs.
    Node& page = stage.openAt();
    PLXScratch* scratch = PLXScratch::create();
};

TEST_F(Scratch, ErasesTheCoverWhereTheFingerGoesAndNothingElse) {
    // A scale that cannot be read as a number must still leave a brush that erases.
    enter("no number");
    EXPECT_THAT(stage.pixelAt({400, 1200}), IsColor(pixels::red));
    EXPECT_THAT(stage.pixelAt({400, 800}), IsColor(pixels::white));

    stage.down({400, 1200});
    stage.runFrames(1);
    stage.move({990, 800});
    stage.runFrames(1);
    EXPECT_THAT(stage.pixelAt({400, 1200}), IsColor(pixels::green));
    EXPECT_THAT(stage.pixelAt({980, 800}), IsColor(pixels::green));
    // This point is 110 above the touch, out of the brush's reach.
    EXPECT_THAT(stage.pixelAt({400, 1310}), IsColor(pixels::red));
    EXPECT_THAT(stage.pixelAt({1010, 800}), IsColor(pixels::blue));

    stage.up({990, 800});
    scratch->resetScratch();
    stage.runFrames(1);
    EXPECT_THAT(stage.pixelAt({400, 1200}), IsColor(pixels::red));
    EXPECT_THAT(stage.pixelAt({980, 800}), IsColor(pixels::white));
    EXPECT_THAT(stage.journal("missing"), IsEmpty());
}

TEST_F(Scratch, ScratchesWithItsThirdChildAtTheScaleOfItsCustomProperty) {
    Sprite* square = solidSprite({{}, {100, 100}}, pixels::black);
    // Centres the brush on the finger, on which the distances below depend.
    square->setAnchorPoint({0.5f, 0.5f});
    scratch->addChild(square);
    enter("1.5");
    rub({400, 1200});
    // The brush is 100 x 1.5 = 150 wide and reaches 75 each way. 72 off on both axes is still
    // inside its corner, 78 off is outside.
    EXPECT_THAT(stage.pixelAt({472, 1272}), IsColor(pixels::green));
    EXPECT_THAT(stage.pixelAt({478, 1200}), IsColor(pixels::red));
}

TEST_F(Scratch, ThrowsCrumbsAtATouchAndAtEveryFifthMoveInsideItsArea) {
    addParticleRect();
    enter();
    rub({800, 1200});
    EXPECT_THAT(stage.pixelAt({800, 1200}), IsColor(pixels::green));
    EXPECT_EQ(bursts(), 0);

    stage.down({300, 700});
    // The touch itself gives the one burst. Four of these moves are inside the area, and 900 and
    // 910 do not count.
    for (const float x : {310, 320, 330, 900, 910, 340}) stage.move({x, 700});
    stage.up({340, 700});
    EXPECT_EQ(bursts(), 1);

    stage.down({900, 700});
    // The count outlasts the finger: after the four moves before, this is the fifth inside. The
    // touch at 900 gave nothing.
    stage.move({300, 700});
    EXPECT_EQ(bursts(), 2);
    EXPECT_THAT(stage.journal("missing"), IsEmpty());
}

TEST_F(Scratch, IsHeardOnlyWhileTheFingerKeepsMoving) {
    addParticleRect();
    enter();
    stage.down({900, 700});
    EXPECT_EQ(volume(), 0);
    for (const float x : {910, 920, 930}) {
        stage.move({x, 700});
        // A move keeps the sound up for five frames, and the sixth without another silences it.
        stage.runFrames(5);
        EXPECT_EQ(volume(), 1);
    }
    stage.runFrames(1);
    EXPECT_EQ(volume(), 0);
    stage.move({940, 700});
    stage.up({940, 700});
    EXPECT_EQ(volume(), 0);

    stage.down({300, 700});
    // A touch inside the area is heard even without a move, and for longer: 11 frames.
    stage.runFrames(11);
    EXPECT_EQ(volume(), 1);
    stage.runFrames(1);
    EXPECT_EQ(volume(), 0);
}

TEST_F(Scratch, ACancelledFingerStopsScratching) {
    enter();
    stage.down({390, 1200});
    stage.move({400, 1200});
    stage.cancel({400, 1200});
    EXPECT_EQ(volume(), 0);
    // With the cover restored, a finger that was still taken as down would erase it again in the
    // next frame.
    scratch->resetScratch();
    stage.runFrames(1);
    EXPECT_THAT(stage.pixelAt({400, 1200}), IsColor(pixels::red));
}

TEST_F(Scratch, WithoutItsPicturesItIsReportedAndHarmless) {
    scratch->removeAllChildren();
    enter();
    rub({400, 800});
    EXPECT_THAT(stage.pixelAt({400, 800}), IsColor(pixels::blue));
    // One entry for each of the two children that are gone.
    EXPECT_THAT(stage.journal("missing"), SizeIs(2));
}

}  // namespace
}  // namespace vantry
