/*
 * Hangs a chain of physics bodies in a scene and pulls or pushes it with a finger, checking its
 * shape, its sound and its contacts. A chain is built by hangingFrom but joins the scene only when
 * a test adds it, which leaves room to set its fields first. The shapes have to be in the shared
 * cache by then, so the fixture loads them in its constructor. Afterwards the tests let simulated
 * time pass and compare positions with a tolerance, as the bodies swing and settle.
 */
#include <algorithm>

#include "book/support/BookStage.h"
#include "book/toolkit/physics/PLXPhysicsChain.h"
#include "book/toolkit/physics/PhysicsShapeCache.h"
#include "book/toolkit/physics/ShapeFixtures.h"
#include "platform/sound/SoundOutput.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

// The fixture body has gravity off, so it is turned on here: without it the chain would not hang
// or fall back.
ValueMap heavyDisc(double radius) {
    ValueMap body = shapes::body({shapes::disc(radius)});
    body["affected_by_gravity"] = true;
    return body;
}

/// Three links and a head, hanging from `anchor` at 50 points from each other.
RefPtr<PLXPhysicsChain> hangingFrom(Vec2 anchor) {
    RefPtr<PLXPhysicsChain> chain = PLXPhysicsChain::create();
    chain->setPosition(anchor);
    chain->scheduleUpdate();
    // The parts are added out of order on purpose of the first test: a chain linked in the order
    // of its children would not hang as expected there.
    const std::pair<const char*, float> parts[] = {
        {"chain_c", -150}, {"anchorPoint", 0}, {"chain_a", -50}, {"chain_b", -100}, {"head", -200}};
    for (const auto& [name, y] : parts) {
        Node* part = Node::create();
        part->setName(name);
        part->setPositionY(y);
        chain->addChild(part);
    }
    return chain;
}

struct Chain : Test {
    BookStage stage{{.phone = true}};
    RefPtr<PLXPhysicsChain> chain = hangingFrom({300, 900});

    Chain() {
        // The chain needs a physics world around it. The frame that follows lets the new scene
        // take over before anything is added.
        Director::instance().replaceScene(PhysicsWorld::createScene());
        stage.runFrames(1);
        PhysicsShapeCache::getInstance()->addShapesWithFile(
            shapes::write(stage.extraAssets,
                          {{"chain1", heavyDisc(20)}, {"chain2", heavyDisc(10)}, {"head", heavyDisc(24)}}));
    }

    // The parts have no size, so their origin is also their position.
    Vec2 placeOf(const char* name) const { return chain->getChildByName(name)->convertToWorldSpace({}); }
    PhysicsBody& bodyOf(const char* name) const { return *PhysicsBody::of(chain->getChildByName(name)); }
    static float volume() { return SoundOutput::snapshot()["channels"][0]["volume"].asFloat(); }

    // Moves in 30 equal steps with a frame after each, about half a second, so that the physics
    // can follow. The finger stays down at the end, and a test that needs it lifted has to do so
    // itself.
    void slide(Vec2 from, Vec2 to) const {
        stage.down(from);
        for (int step = 1; step <= 30; ++step) {
            stage.move(lerp(from, to, step / 30.0f));
            stage.runFrames(1);
        }
    }
};

TEST_F(Chain, HangsInTheOrderOfItsNamesAndRattlesWhileItIsDragged) {
    stage.add(chain.get());
    chain->setChainFX("fx_tellmar_p23_rascar");
    // Going by name, chain_a and chain_c get chain1 with radius 20 and chain_b gets chain2 with
    // radius 10. Going by child order, chain_b and chain_c would weigh the same.
    EXPECT_GT(bodyOf("chain_c").getMass(), bodyOf("chain_b").getMass()) << "the two bodies alternate";
    stage.wait(2);
    EXPECT_THAT(placeOf("head"), IsNear(300, 700, 3));
    EXPECT_EQ(volume(), 0);

    // The target is about 170 points from the anchor, within the chain's length of 200, so the
    // head can reach the finger while chain_a keeps its 50 points.
    slide({300, 700}, {420, 780});
    EXPECT_EQ(volume(), 1);
    stage.wait(1);
    EXPECT_THAT(placeOf("head"), IsNear(420, 780, 10));
    EXPECT_NEAR(placeOf("chain_a").distance({300, 900}), 50, 3);
    stage.up({420, 780});
    stage.wait(0.4);
    EXPECT_EQ(volume(), 0);
    stage.wait(5);
    EXPECT_THAT(placeOf("head"), IsNear(300, 700, 30)) << "it falls back";
}

TEST_F(Chain, LeavingTheSceneEndsTheDrag) {
    stage.add(chain.get());
    chain->setChainFX("fx_tellmar_p23_rascar");
    slide({300, 700}, {420, 780});
    // The chain is taken out without cleanup and lives on through the fixture's reference. The
    // finger is lifted while it is away, so the drag has to end on leaving.
    chain->removeFromParent(false);
    stage.up({420, 780});
    stage.add(chain.get());
    stage.wait(0.4);
    EXPECT_EQ(volume(), 0);
    EXPECT_NEAR(placeOf("chain_a").distance({300, 900}), 50, 3);
}

TEST_F(Chain, DampingNeverReversesAMovement) {
    stage.add(chain.get());
    bodyOf("chain_a").setVelocity({0.5f, -3});
    bodyOf("head").setAngularVelocity(-0.5f);
    // Called directly, so one damping step is seen without the physics moving on. Speed drops by 1
    // on each axis and stops at zero: 0.5 becomes 0 and not -0.5, -3 becomes -2. Spin drops by
    // 0.1.
    chain->update(Stage::frame);
    EXPECT_THAT(bodyOf("chain_a").getVelocity(), IsAt(0, -2));
    EXPECT_FLOAT_EQ(bodyOf("head").getAngularVelocity(), -0.4f);
}

TEST_F(Chain, TheBallPushesItAndIsFreeAgainAfterACancelledTouch) {
    int contacts = 0;
    chain->linksDraggable = false;
    chain->onContactBegin = [&] { ++contacts; };
    stage.add(chain.get());

    // Finger 5 takes the ball and keeps it, so the slide by finger 0 right up to chain_b moves
    // nothing. Cancelling finger 5 has to free the ball for the next slide.
    stage.down({100, 100}, 5);
    slide({100, 790}, {300, 790});
    EXPECT_EQ(contacts, 0) << "another finger has the ball";
    stage.up({300, 790});
    stage.cancel({100, 100}, 5);

    slide({100, 790}, {330, 790});
    EXPECT_GT(contacts, 0);
    EXPECT_GT(placeOf("chain_b").x, 320);
}

TEST_F(Chain, ASecondChainPushesWithTheSameBall) {
    const RefPtr<PLXPhysicsChain> other = hangingFrom({700, 900});
    for (PLXPhysicsChain* each : {chain.get(), other.get()}) {
        each->linksDraggable = false;
        stage.add(each);
    }
    const auto& bodies = PhysicsWorld::of(chain)->getBodies();
    EXPECT_EQ(std::ranges::count(bodies, 144, &PhysicsBody::getTag), 1) << "one ball in the scene";

    stage.wait(2);
    // Starts between the two chains and moves right. A ball dragged over from the left would have
    // knocked against the first chain, whose chain_b must still hang at x 300.
    slide({500, 790}, {730, 790});
    stage.up({730, 790});
    EXPECT_GT(other->getChildByName("chain_b")->convertToWorldSpace({}).x, 720);
    EXPECT_NEAR(placeOf("chain_b").x, 300, 3) << "the ball came straight from under the finger";
}

TEST_F(Chain, ReportsWhatItLacksAndHangsWhatItCan) {
    // One entry is due to the unknown shape name, the other to the removed anchor. The slide shows
    // that touches are still handled in this state.
    chain->shapeNames = {"chain1", "unknown"};
    chain->removeChild(chain->getChildByName("anchorPoint"));
    stage.add(chain.get());
    slide({100, 790}, {330, 790});
    EXPECT_THAT(stage.journal("missing"), SizeIs(2));
}

}  // namespace
}  // namespace vantry
