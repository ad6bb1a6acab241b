/*
 * Drags physics bodies with simulated fingers and checks which body is taken, what holds it and
 * what remains after release. A helper made by box or coin gives a node its body and answers
 * touches on it; while a finger holds the body, the world has a joint for it, so counting joints
 * tells whether a drag is on. Touches that no helper takes reach a listener behind them, which
 * counts them. The helpers are held by the tests, so letting go of one ends its part in the scene.
 */
#include "book/toolkit/physics/DraggableBox.h"
#include "book/toolkit/physics/PLXDraggableCustom.h"
#include "book/toolkit/physics/PhysicsShapeCache.h"
#include "book/toolkit/physics/ShapeFixtures.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

class Dragging : public Test {
protected:
    Dragging() {
        Director::instance().replaceScene(PhysicsWorld::createScene());
        stage.runFrames(1);
        // Without gravity the bodies stay where they are put, and a movement comes from a finger,
        // a contact or a set velocity.
        world().setGravity({});
        // The folder lasts until the end of this constructor. The cache keeps what it has read, so
        // the file is not needed after that.
        const TempFolder folder;
        PhysicsShapeCache::getInstance()->addShapesWithFile(
            shapes::write(folder, {{"coin", shapes::body({shapes::disc(20)})}}));
    }

    PhysicsWorld& world() const { return *PhysicsWorld::of(&stage.scene()); }

    // Centred on `middle`: a square at {100, 100} reaches from 50 to 150 both ways.
    Node* addSquare(Vec2 middle, int z = 0) const {
        Node* node = Node::create();
        node->setContentSize({100, 100});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(middle);
        stage.scene().addChild(node, z);
        return node;
    }

    RefPtr<DraggableBox> box(Node* node) const { return DraggableBox::create(node, &stage.scene(), 1e6f, 1); }
    RefPtr<PLXDraggableCustom> coin(Node* node, const std::string& shape = "coin") const {
        return PLXDraggableCustom::create(node, shape, &stage.scene(), 150000, 1);
    }

    // Moves in 30 steps with a frame after each, so the body can keep up, and leaves the finger
    // down.
    void drag(Vec2 from, Vec2 to, int id = 0) const {
        stage.down(from, id);
        for (int step = 1; step <= 30; ++step) {
            stage.move(lerp(from, to, step / 30.0f), id);
            stage.runFrames(1);
        }
    }

    Stage stage;
    int touchesPassedOn = 0;
    // The count is never zero once raised, so it also serves as the answer that takes the touch.
    Subscription below = EventDispatcher::instance().listen(
        2, {.began = [this](Touch*, Event*) { return ++touchesPassedOn; }});
};

TEST_F(Dragging, APausedNodeCannotBeTaken) {
    Node* picture = addSquare({100, 100});
    const auto helper = box(picture);
    // A touch on a paused node has to make no joint and travel on to the listener behind.
    picture->pause();
    stage.down({100, 100});
    EXPECT_THAT(world().getJoints(), IsEmpty());
    EXPECT_EQ(touchesPassedOn, 1);
}

TEST_F(Dragging, ABoxFollowsTheFingerAndIsLetGoWhetherItIsLiftedOrCancelled) {
    Node* picture = addSquare({100, 100});
    const auto helper = box(picture);
    helper->getPhysicsBody()->setMass(50000);
    std::string calls;
    helper->setOnTouchBeganEventListener([&] { calls += 'b'; });
    helper->setOnTouchMovedEventListener([&] { calls += 'm'; });
    helper->setOnTouchEndedEventListener([&] { calls += 'e'; });

    // Both ways of ending a touch run through the same checks. The picture is put back first, as
    // the pass before left it near {400, 250}.
    for (const auto letGo : {&Stage::up, &Stage::cancel}) {
        calls.clear();
        picture->setPosition({100, 100});
        drag({100, 100}, {400, 250});
        stage.wait(1);
        EXPECT_THAT(picture->getPosition(), IsNear(400, 250, 2));
        ASSERT_THAT(world().getJoints(), SizeIs(1));
        // The helper's 1e6 times the mass of 50000 gives 5e10, so the pull grows with the body's
        // mass.
        EXPECT_FLOAT_EQ(world().getJoints()[0]->getMaxForce(), 5e10f);

        (stage.*letGo)({400, 250}, 0);
        // One beginning, one call for each of the 30 steps and one end, for a cancelled touch too.
        EXPECT_THAT(calls, MatchesRegex("bm{30}e"));
        EXPECT_THAT(world().getJoints(), IsEmpty());
        // The picture's own body and node are all that is left: nothing made for the drag stays in
        // the world or the scene.
        EXPECT_THAT(world().getBodies(), SizeIs(1));
        EXPECT_THAT(stage.scene().getChildren(), SizeIs(1));
    }
    EXPECT_EQ(touchesPassedOn, 0);
    stage.tap({10, 10});
    EXPECT_EQ(touchesPassedOn, 1);
}

TEST_F(Dragging, TheTopMostDraggableBodyIsPickedUpThroughAnyOther) {
    const auto lower = box(addSquare({100, 100}, 1));
    const auto upper = coin(addSquare({100, 100}, 2));
    // This body lies on top but has no helper, so it must not keep the finger from those below.
    PhysicsBody::createBox({100, 100}, {})->attachTo(addSquare({100, 100}, 3));

    stage.down({100, 100}, 0);
    // About 57 points from the centre, this finger misses the coin with its radius of 20 but is
    // still within the square box, so it takes the lower body.
    stage.down({140, 140}, 1);
    ASSERT_THAT(world().getJoints(), SizeIs(2));
    EXPECT_EQ(world().getJoints()[0]->getBodyB(), upper->getPhysicsBody());
    EXPECT_EQ(world().getJoints()[0]->getTag(), 129);
    EXPECT_EQ(world().getJoints()[1]->getBodyB(), lower->getPhysicsBody());
}

TEST_F(Dragging, ACoinHearsOnlyItsOwnContactsAlsoWhileItMayNotBeDragged) {
    const std::array coins{coin(addSquare({100, 100})), coin(addSquare({200, 100})),
                           coin(addSquare({100, 300}))};
    std::array<int, 3> contacts{};
    for (std::size_t i = 0; i < coins.size(); ++i) {
        coins[i]->setOnContactBeginEventListener([&contacts, i](const PhysicsContact&) { ++contacts[i]; });
    }
    // Taps on this coin now pass through, yet its contacts must still be reported.
    coins[1]->setCanDrag(false);
    stage.tap({200, 100});
    EXPECT_EQ(touchesPassedOn, 1);

    // At x 175 the centres would be 25 apart, less than the two radii of 20 together, so the coins
    // meet. The third is 200 away and hears nothing.
    drag({100, 100}, {175, 100});
    stage.wait(0.3);
    EXPECT_THAT(contacts, ElementsAre(1, 1, 0));
}

TEST_F(Dragging, AHelperThatIsReleasedInMidDragLeavesNothingBehind) {
    Node* node = addSquare({100, 100});
    const auto other = coin(addSquare({200, 100}));
    auto helper = coin(node);
    helper->setOnContactBeginEventListener([](const PhysicsContact&) { FAIL(); });
    // Stops at 60 points between the centres, short of a contact, so the failing listener is not
    // called yet.
    drag({100, 100}, {140, 100});
    // The last reference is dropped from inside the helper's own callback, so the helper has to
    // cope with going away in the middle of a move.
    helper->setOnTouchMovedEventListener([&] { helper = nullptr; });
    stage.move({141, 100});
    EXPECT_THAT(world().getJoints(), IsEmpty());

    stage.tap(node->getPosition());
    EXPECT_EQ(touchesPassedOn, 1);
    // The node keeps its body and runs into the other coin, which proves that a contact takes
    // place and that the released helper no longer hears of it.
    PhysicsBody::of(node)->setVelocity({500, 0});
    stage.wait(0.5);
    EXPECT_GT(other->getPhysicsBody()->getNode()->getPositionX(), 200);
}

TEST_F(Dragging, AHelperThatOutlivesItsSceneRefusesTouches) {
    const auto helper = coin(addSquare({100, 100}));
    // The old scene goes with its body while the test still holds the helper. It must then let the
    // touch through and have no body to give.
    Director::instance().replaceScene(Scene::create());
    stage.runFrames(2);
    stage.tap({100, 100});
    EXPECT_EQ(touchesPassedOn, 1);
    EXPECT_FALSE(helper->getPhysicsBody());
}

TEST_F(Dragging, AnUnknownShapeGivesNoHelper) {
    // The result is null, with one journal entry, and not a helper without a body.
    EXPECT_FALSE(coin(addSquare({}), "sack"));
    EXPECT_THAT(stage.journal("missing"), SizeIs(1));
}

}  // namespace
}  // namespace vantry
