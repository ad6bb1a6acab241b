/*
 * Runs particle systems made from property lists that the fixture writes into a temporary assets
 * folder, then checks particle counts and drawn pixels. Tests either step a system by hand with
 * update, or add it to the stage and let its frames do so. The standard emitter has no variance
 * and a rate of one a second, with the first particle born at time 0, so counts and positions can
 * be worked out exactly.
 */
#include "platform/particle/ParticleSystem.h"

#include "platform/io/FileUtils.h"
#include "platform/io/Plist.h"
#include "support/Allocations.h"
#include "support/Matchers.h"
#include "support/PixelStage.h"
#include "support/TempFolder.h"

namespace vantry {
namespace {

const ValueVector red{1, 0, 0, 1};
const ValueVector blue{0, 0, 1, 1};

class Particles : public Test {
protected:
    Particles() {
        FileUtils::instance().setAssetsFolder(assets.path());
        assets.write("Particles/dot.png", imageOf({"W"}).encodePng());
    }

    /// One still, red particle of side 8 a second, each living 10 s, but for `changes`.
    ParticleSystem* emitter(ValueMap changes = {}) {
        // Inserting leaves keys alone that are already there, so the caller's changes win over
        // these defaults.
        changes.insert({{"texture", "dot.png"},
                        {"rate", 1},
                        {"life", 10},
                        {"startSize", 8},
                        {"startColor", red},
                        {"endColor", red}});
        // Takes a new name for each call, because a file is parsed only once and a reused name
        // would bring back the earlier settings. The first emitter of a test is thus
        // Particles/1.plist, which some tests name directly.
        const std::string file = "Particles/" + std::to_string(++files) + ".plist";
        assets.write(file, Plist::toText(changes));
        return ParticleSystem::create(file);
    }

    PixelStage stage;
    TempFolder assets;
    int files = 0;
};

TEST_F(Particles, PreWarmingFillsTheSystemWhateverTheStep) {
    // The steps last 40 s, 0.1 s and 1/60 s. The total of 40 s is far beyond the longest life of 5
    // s, so the count settles near 50 * 4 = 200 whatever the step.
    for (const int steps : {1, 400, 2400}) {
        ParticleSystem* smoke = emitter({{"rate", 50}, {"life", 4}, {"lifeVariance", 1}});
        for (int i = 0; i < steps; ++i) smoke->update(40.0f / steps);
        EXPECT_NEAR(smoke->getParticleCount(), 200, 16) << steps << " steps";
    }
}

TEST_F(Particles, StoppingLetsTheLivingLiveOutAndRestartingBeginsAfresh) {
    ParticleSystem* smoke = emitter();
    smoke->update(2.5f);
    smoke->stop();
    smoke->update(8);
    // Particles were born at 0, 1 and 2 s. At 10.5 s the first has passed its life of 10 s, and
    // stopping let no others follow.
    EXPECT_EQ(smoke->getParticleCount(), 2);

    smoke->restart();
    EXPECT_EQ(smoke->getParticleCount(), 0);
    smoke->update(3.5f);
    EXPECT_EQ(smoke->getParticleCount(), 4);
}

TEST_F(Particles, ABurstEndsByItself) {
    ParticleSystem* burst = stage.add(emitter({{"rate", 80}, {"duration", 0.25}}));
    stage.wait(1);
    EXPECT_FALSE(burst->isEmitting());
    // 80 a second for 0.25 s makes 20, and a life of 10 s keeps them all alive here.
    EXPECT_EQ(burst->getParticleCount(), 20);
}

TEST_F(Particles, StepsItselfAgainAfterMovingToAnotherParent) {
    ParticleSystem* smoke = stage.add(emitter());
    smoke->moveToParent(stage.add(Node::create()));
    stage.wait(2.5);
    // Births at 0, 1 and 2 s. A system left unscheduled by the move would have none, and one
    // scheduled twice would have aged 5 s and have more.
    EXPECT_EQ(smoke->getParticleCount(), 3);
}

TEST_F(Particles, AParticleFliesGrowsAndChangesColour) {
    ParticleSystem* spark = stage.add(
        emitter({{"duration", 0.5}, {"life", 4}, {"speed", 20}, {"endSize", 24}, {"endColor", blue}}));
    spark->setPosition({4, 52});
    spark->setAngle(0);
    spark->setGravity({0, -20});
    // One step of 2 s has to give the exact path: x = 4 + 20 * 2 = 44 and y = 52 - 20 * 2 * 2 / 2
    // = 12.
    spark->update(2);

    // Half-way through its life it is at (44, 12) and 16 wide.
    EXPECT_THAT(stage.pixelAt({37, 5}), IsColor({128, 0, 128, 255}));
    EXPECT_THAT(stage.pixelAt({50, 18}), IsColor({128, 0, 128, 255}));
    EXPECT_EQ(stage.pixelAt({34, 12}), pixels::black);
    EXPECT_EQ(stage.pixelAt({44, 21}), pixels::black);
}

TEST_F(Particles, SettersShapeOnlyTheNewbornOfTheirOwnSystem) {
    ParticleSystem* fog = stage.add(emitter({{"blend", "additive"}}));
    fog->setPosition({32, 32});
    // Stops just short of the second birth at 1 s, so the setters come between the two particles.
    fog->update(0.99f);
    fog->setStartSize(40);
    fog->setStartColor({0, 1, 0, 1});
    fog->update(0.02f);

    // The old red particle of side 8 and the new green one of side 40 add up to yellow in the
    // middle; at (15, 15) only the green one reaches.
    EXPECT_THAT(stage.pixelAt({32, 32}), IsColor({255, 255, 0, 255}));
    EXPECT_THAT(stage.pixelAt({15, 15}), IsColor(pixels::green));
    // The settings kept for the file must not have taken over the 40 set on one system.
    EXPECT_EQ(ParticleSystem::create("Particles/1.plist")->getSettings().startSize.mean, 8);
}

TEST_F(Particles, StayWithTheirSpaceWhenEmitterAndParentMove) {
    // The particle is born at (10, 10) in the world. Moving the emitter adds (15 - 5) * 2 = 20 to
    // x, and moving the parent adds 20 to y. Space "emitter" follows both moves, "parent" only the
    // second and "world" neither.
    const std::pair<const char*, Vec2> cases[] = {
        {"emitter", {30, 30}}, {"parent", {10, 30}}, {"world", {10, 10}}};
    for (const auto& [space, expected] : cases) {
        Node* parent = stage.add(Node::create());
        parent->setScale(2);
        ParticleSystem* smoke = emitter({{"space", space}});
        smoke->setPosition({5, 5});
        smoke->setScale(0.5f);
        parent->addChild(smoke);
        smoke->update(0.5f);

        smoke->setPositionX(15);
        parent->setPositionY(20);
        EXPECT_EQ(stage.pixelAt(expected), pixels::red) << space;
        // The scales 2 and 0.5 cancel out, so the particle reaches 4 pixels from its centre and 6
        // is outside.
        EXPECT_EQ(stage.pixelAt(expected + Vec2{6, 0}), pixels::black) << space;
        parent->removeFromParent();
    }
}

TEST_F(Particles, AFrameIsOneDrawCallAndAllocatesNothing) {
    stage.add(emitter({{"rate", 500}, {"life", 1}}));
    // Waits for longer than a life, so that the count has levelled off before allocations are
    // counted.
    stage.wait(2);
    EXPECT_EQ(stage.draw(), 1);
    EXPECT_EQ(countAllocations([&] { stage.wait(2); }), 0);
}

TEST_F(Particles, AFileIsParsedOnce) {
    ASSERT_TRUE(emitter());
    assets.write("Particles/1.plist", "no longer a property list");
    EXPECT_TRUE(ParticleSystem::create("Particles/1.plist"));
}

TEST_F(Particles, AnUnusableFileGivesNull) {
    // Besides plainly invalid values, these hold a rate that would need far too many particles and
    // numbers too large for a float.
    const ValueMap faults[] = {{{"rate", 0}},
                               {{"life", -1}},
                               {{"rate", 1e9}},
                               {{"speed", 1e300}},
                               {{"gravity", ValueVector{0, 1e300}}},
                               {{"texture", "absent.png"}}};
    for (const ValueMap& fault : faults) EXPECT_FALSE(emitter(fault)) << Plist::toText(fault);

    EXPECT_FALSE(ParticleSystem::create(assets.write("cut.plist", "<plist><dict><key>ra")));
    EXPECT_FALSE(ParticleSystem::create("absent.plist"));
    // Only the absent texture and the absent list count as missing; files that exist but are
    // refused do not.
    EXPECT_EQ(stage.journal("missing").size(), 2u);
}

}  // namespace
}  // namespace vantry
