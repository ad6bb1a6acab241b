/*
 * Places bodies on nodes in a running scene, lets simulated time pass and compares positions,
 * velocities and contact reports with values worked out by hand. The fixture switches gravity off,
 * so a body moves only by what a test gives it. Bodies are driven through their nodes as well as
 * directly, which also exercises the passing of positions between the two. Later tests turn to
 * joints, senseless input, extreme forces and the lifetime of a world beyond its scene.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/base/Random.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

class Physics : public Test {
protected:
    Physics() {
        Director::instance().replaceScene(PhysicsWorld::createScene());
        // The director changes scenes during a frame, so stage.scene() gives the physics scene
        // only after this.
        stage.runFrames(1);
        world = PhysicsWorld::of(&stage.scene());
        world->setGravity({});
    }

    // Takes the position in the space of `parent`, or of the scene if that is null. The body is
    // attached and the node positioned before the node enters the scene, so the body never appears
    // at the origin first.
    PhysicsBody* place(PhysicsBody* body, Vec2 position, Node* parent = nullptr) {
        Node* node = Node::create();
        body->attachTo(node);
        node->setPosition(position);
        (parent ? parent : &stage.scene())->addChild(node);
        return body;
    }

    PhysicsBody* ball(Vec2 position, Vec2 velocity = {}, const PhysicsFilter& filter = {}) {
        PhysicsBody* body = PhysicsBody::createCircle(10, {});
        body->setFilter(filter);
        body->setVelocity(velocity);
        return place(body, position);
    }

    // Gives the world position of the node's origin, which is the centre of a ball because its
    // node has no size.
    static Vec2 where(const PhysicsBody* body) { return body->getNode()->convertToWorldSpace({}); }

    Stage stage;
    PhysicsWorld* world = nullptr;
};

TEST_F(Physics, GravityDampingAndLimitsShapeTheMotion) {
    world->setGravity({0, -100});
    auto* falling = ball({0, 0});
    auto* damped = ball({100, 0}, {0, 100});
    damped->setGravityEnabled(false);
    damped->setLinearDamping(1);
    damped->setAngularDamping(2);
    damped->setAngularVelocity(1);
    auto* limited = ball({200, 0}, {0, -500});
    limited->setVelocityLimit(20);
    limited->setAngularVelocityLimit(1);
    limited->setAngularVelocity(9);
    auto* fixed = ball({300, 0});
    fixed->setMass(physicsInfinity);
    stage.wait(1);

    // Falls 100 * 1 * 1 / 2 = 50 in the second.
    EXPECT_THAT(where(falling), IsNear(0, -50, 0.2));
    // Damping shrinks the speed by a factor of e for each unit of damping and second: 100 becomes
    // about 36.8, and the spin, damped by 2, about 0.135.
    EXPECT_THAT(damped->getVelocity(), IsAt(0, 100 * std::exp(-1.0f)));
    EXPECT_NEAR(damped->getAngularVelocity(), std::exp(-2), 1e-4);
    // The limit cuts the speed of 500 to 20 and also holds back gravity, so one second moves it
    // 20.
    EXPECT_THAT(where(limited), IsAt(200, -20));
    // A node's rotation counts clockwise in degrees, a body's spin counterclockwise in radians,
    // hence the minus sign.
    EXPECT_NEAR(limited->getNode()->getRotation(), -toDegrees(1), 0.01);
    EXPECT_THAT(where(fixed), IsAt(300, 0));
}

TEST_F(Physics, TimeIsScaledByTheSpeedAndNotByTheFrameRate) {
    auto* body = ball({}, {100, 0});
    world->setSpeed(0);
    stage.wait(1);
    EXPECT_THAT(where(body), IsAt(0, 0));
    world->setSpeed(0.5f);
    for (int i = 0; i < 1000; ++i) Director::instance().step(0.001f);
    // A thousand frames of 1 ms make one second, at half speed 0.5 s, and 100 * 0.5 = 50.
    EXPECT_THAT(where(body), IsNear(50, 0, 0.1));
}

TEST_F(Physics, BodiesAndNodesFollowEachOtherThroughScaledTurnedAndMirroredParents) {
    // A negative scale on one axis mirrors the parent, which reverses the sense of rotation
    // between node and world.
    for (const float scaleX : {2.0f, -2.0f}) {
        Node* parent = stage.add(Node::create());
        parent->setPosition({300, 200});
        parent->setScale(scaleX, 2);
        parent->setRotation(90);
        auto* body = place(PhysicsBody::createBox({40, 10}, {}), {}, parent);
        Node* node = body->getNode();
        node->setContentSize({40, 10});
        // Probes the shape just inside two opposite corners of the node and just outside two
        // edges, so a body of wrong size, place or angle fails.
        const auto coversTheNode = [&] {
            const auto hits = [&](Vec2 point) {
                return !world->shapesAt(node->convertToWorldSpace(point)).empty();
            };
            return hits({1, 1}) && hits({39, 9}) && !hits({41, 5}) && !hits({20, -1});
        };
        EXPECT_TRUE(coversTheNode());

        // Measures at the middle of the box: the body turns about it, so only this point moves by
        // the velocity alone. The 30 are world units, whatever the parent's scale.
        const Vec2 start = node->convertToWorldSpace({20, 5});
        body->setVelocity({30, 0});
        body->setAngularVelocity(1);
        stage.wait(1);
        EXPECT_THAT(node->convertToWorldSpace({20, 5}) - start, IsAt(30, 0));
        EXPECT_TRUE(coversTheNode());

        // A scale of 0 cannot be inverted, so no node position can be derived from the body in
        // this frame. The node has to recover once the scale is back.
        parent->setScale(0);
        stage.runFrames(1);
        parent->setScale(0.5f);
        node->setPosition({-70, 15});
        // No frame has run since the node moved, so the query itself has to take up the new
        // position and scale.
        EXPECT_TRUE(coversTheNode());
        parent->removeFromParent();
    }
}

TEST_F(Physics, ABodyStaysWhereItIsWhenItsParentsBodyMoves) {
    Node* background = stage.add(Node::create());
    auto* coin = place(PhysicsBody::createCircle(10, {}), {200, 0}, background);
    auto* sack = PhysicsBody::createCircle(10, {});
    sack->attachTo(background);
    sack->setVelocity({0, 50});
    sack->setAngularVelocity(1);
    stage.wait(1);
    EXPECT_THAT(where(sack), IsAt(0, 50));
    // A point off the coin's centre also shows that the coin has not turned with the background.
    // Its node needs a new position and rotation within the parent to stay still in the world.
    EXPECT_THAT(coin->getNode()->convertToWorldSpace({10, 0}), IsAt(210, 0));
}

TEST_F(Physics, FiltersDecideWhatCollidesAndWhatIsReported) {
    const struct {
        PhysicsFilter a, b;
        bool collides;
        int reports;
    } cases[] = {
        {{}, {}, true, 0},
        {{.contactTestMask = 2}, {.category = 6}, true, 1},
        {{.contactTestMask = 1}, {.category = 6}, true, 0},
        {{.category = 1}, {.collisionMask = 2, .contactTestMask = 1}, false, 1},
        {{.group = 3}, {.group = 3}, false, 0},
        {{.group = 3}, {.group = 4}, true, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        ball({0, 0}, {100, 0}, row.a);
        auto* target = ball({50.1f, 0}, {}, row.b);
        int reports = 0;
        world->addContactListener(this, [&](const PhysicsContact&) { ++reports; });
        stage.wait(1);
        // Two equal balls that do not bounce share the speed of 100 after the hit, 50 each.
        EXPECT_THAT(target->getVelocity(), IsNear(row.collides ? 50 : 0, 0, 0.1));
        EXPECT_EQ(reports, row.reports);
        // The listener refers to `reports`, which ends with this round, so it has to go first.
        world->removeContactListener(this);
        stage.scene().removeAllChildren();
    }
}

TEST_F(Physics, ChatterIsOneContactButALaterHitIsAnother) {
    auto* pusher = ball({0, 0}, {}, {.contactTestMask = 1});
    auto* pushed = place(PhysicsBody::createCircle(10, {}), {25, 0});
    pushed->setDynamic(false);
    int reports = 0;
    world->addContactListener(this, [&](const PhysicsContact&) { ++reports; });
    const auto knock = [&] {
        // Puts the centres 22 apart, a gap of 2 between balls of radius 10, so that each knock
        // parts them and drives them together again.
        pusher->getNode()->setPosition({3, 0});
        pusher->setVelocity({300, 0});
        stage.runFrames(1);
    };
    for (int i = 0; i < 20; ++i) knock();
    EXPECT_EQ(reports, 1);
    // A pause this long without a knock ends the contact, and the next hit counts as new.
    stage.wait(0.2);
    knock();
    EXPECT_EQ(reports, 2);
}

TEST_F(Physics, AContactCallbackSeesTheImpactSpeedAndMayRemoveTheNodes) {
    auto* moving = ball({0, 0}, {300, 0}, {.contactTestMask = 1});
    auto* resting = ball({50, 0});
    auto* bystander = ball({50, 100});
    world->addPinJoint(resting, bystander, {50, 50});
    std::vector<float> speeds;
    const auto listener = [&](const PhysicsContact& contact) {
        EXPECT_TRUE(contact.involves(resting->getNode()));
        EXPECT_FALSE(contact.involves(bystander->getNode()));
        // The speeds are still those from before the collision is resolved, which lets a listener
        // judge how hard the hit was.
        speeds = {moving->getVelocity().x, resting->getVelocity().x};
        moving->getNode()->removeFromParent();
        resting->getNode()->removeFromParent();
        // The pin has gone along with the resting ball, so nothing pulls the bystander away from
        // the place it is given here.
        bystander->getNode()->setPosition({400, 400});
        bystander->setVelocity({});
        bystander->setAngularVelocity(0);
    };
    world->addContactListener(&speeds, listener);
    // Listeners run in the order they were added. The first has removed both nodes, so this one
    // must not be called for the same contact.
    world->addContactListener(this, [](const PhysicsContact&) { ADD_FAILURE() << "The bodies are gone"; });
    stage.wait(1);

    EXPECT_THAT(speeds, ElementsAre(300, 0));
    EXPECT_THAT(world->getBodies(), ElementsAre(bystander));
    EXPECT_THAT(world->getJoints(), IsEmpty());
    EXPECT_THAT(where(bystander), IsAt(400, 400));
}

TEST_F(Physics, APinHoldsUpToItsMaximumForceAndLetsItsBodiesSwing) {
    world->setGravity({0, -100});
    const auto hang = [&](Vec2 pin, Vec2 position, float maxForce) {
        auto* body = ball(position);
        body->setMass(10);
        world->addPinJoint(place(PhysicsBody::createStatic(), pin), body, pin)->setMaxForce(maxForce);
        return body;
    };
    // The weight is 10 * 100 = 1000. A pin of 1100 carries it; one of 500 takes off half, which
    // leaves an acceleration of 50 and a fall of 25 in a second.
    auto* held = hang({0, 0}, {0, 0}, 1100);
    auto* slipping = hang({100, 0}, {100, 0}, 500);
    auto* swinging = hang({300, 0}, {350, 0}, physicsInfinity);
    stage.wait(1);
    EXPECT_THAT(where(held), IsAt(0, 0));
    EXPECT_THAT(where(slipping), IsNear(100, -25, 0.2));
    // This pin sits 50 from the ball's centre, so the ball swings down on a circle of that radius.
    EXPECT_NEAR(where(swinging).distance({300, 0}), 50, 0.5);
    EXPECT_LT(where(swinging).y, -30);

    held->removeJoints();
    stage.wait(1);
    EXPECT_THAT(where(held), IsNear(0, -50, 0.2));
}

TEST_F(Physics, PinnedBodiesOverlapOnlyWhenTheirCollisionIsOff) {
    for (const bool collide : {false, true}) {
        auto* link = ball({0, 0});
        PhysicsJoint* joint = world->addPinJoint(link, ball({5, 0}), {});
        // Without force the joint holds nothing together, and only its collision setting affects
        // the balls. They overlap by 20 - 5 = 15, so if they collide they push each other apart.
        joint->setMaxForce(0);
        joint->setCollisionEnabled(collide);
        stage.wait(1);
        EXPECT_EQ(where(link).x < -5, collide);
        stage.scene().removeAllChildren();
    }
}

TEST_F(Physics, SurvivesBodiesAndJointsThatMakeNoSense) {
    // Covers infinite and zero density, a box without height, a polygon without points, and pins
    // between two immovable bodies, from a body to itself and to null. The movable bodies must
    // still fall 50 as if nothing were odd; a single NaN would spread to their positions.
    auto* wall = place(PhysicsBody::createEdgeBox({20, 20}, {.density = physicsInfinity}, 10), {});
    auto* flat = place(PhysicsBody::createBox({50, 0}, {}), {100, 0});
    flat->addShape(PhysicsShape::createPolygon({}, {}));
    auto* weightless = place(PhysicsBody::createCircle(5, {.density = 0}), {200, 0});
    world->addPinJoint(wall, place(PhysicsBody::createStatic(), {}), {});
    world->addPinJoint(flat, weightless, {150, 0});
    world->addPinJoint(flat, flat, {})->setMaxForce(1);
    world->addPinJoint(flat, nullptr, {})->setMaxForce(1);
    world->setGravity({0, -100});
    stage.wait(1);
    EXPECT_THAT(where(wall), IsAt(0, 0));
    EXPECT_THAT(where(flat), IsNear(100, -50, 0.2));
    EXPECT_THAT(where(weightless), IsNear(200, -50, 0.2));
}

TEST_F(Physics, HeavyBodiesFlungAndDraggedHardStayInsideTheirEdgeBox) {
    const Rect room{{-768, -1024}, {1536, 2048}};
    place(PhysicsBody::createEdgeBox(room.size, {.density = physicsInfinity}, 10), {});
    const std::vector bodies{place(PhysicsBody::createBox({700, 900}, {}), {}),
                             place(PhysicsBody::createCircle(30, {}), {500, 0}),
                             place(PhysicsBody::createBox({60, 60}, {}), {-500, 0})};
    for (auto* body : bodies) body->setMass(50000);

    for (int round = 0; round < 60; ++round) {
        // The three bodies take turns at being held.
        PhysicsBody* held = bodies[round % bodies.size()];
        const Vec2 grip = where(held) + Vec2{randomBetween(-20, 20), randomBetween(-20, 20)};
        auto* finger = place(PhysicsBody::createStatic(), grip);
        // The force allows an acceleration of 5e10 / 50000 = 1e6. The finger then jumps as far as
        // 1500 or 2000 from the middle, well beyond walls at 768 and 1024, and tries to drag the
        // body through them.
        world->addPinJoint(finger, held, grip)->setMaxForce(5e10f);
        finger->getNode()->setPosition({randomBetween(-1500, 1500), randomBetween(-2000, 2000)});
        for (int frame = 0; frame < 60; ++frame) {
            // The hold lasts as many frames as the round's number, from 0 to 59, so the release
            // falls into different phases of the pull. In odd rounds the body is flung as well,
            // after the joint has gone and can no longer slow it.
            if (frame == round) finger->getNode()->removeFromParent();
            if (frame == round && round % 2) held->setVelocity({1e6f, -3e5f});
            stage.runFrames(1);
            for (auto* body : bodies) ASSERT_TRUE(room.contains(where(body))) << round << ": " << where(body);
        }
    }
}

TEST_F(Physics, APictureHeldBeyondTheWallRestsAgainstIt) {
    place(PhysicsBody::createEdgeBox({3000, 4000}, {.density = physicsInfinity}, 10), {});
    auto* picture = place(PhysicsBody::createBox({1400, 1900}, {}), {});
    picture->setMass(50000);
    picture->setLinearDamping(7);
    picture->setAngularDamping(7);
    auto* finger = place(PhysicsBody::createStatic(), {-600, 0});
    world->addPinJoint(finger, picture, {-600, 0})->setMaxForce(5e10f);
    // With no wall the grip, 600 left of the centre, would bring the centre to 1300.
    finger->getNode()->setPosition({700, 0});
    stage.wait(1);
    for (int frame = 0; frame < 30; ++frame) {
        stage.runFrames(1);
        // The wall's face is at 1500 - 10 and the picture is 700 wide on either side of its
        // centre, so the centre rests at 790. Checking 30 frames in a row also rules out
        // trembling.
        ASSERT_THAT(where(picture), IsNear(1500 - 10 - 700, 0, 2));
    }
}

// Does without the fixture, because creating the world has to happen while the output is captured.
TEST(PhysicsWorld, PrintsNothingAndMayOutliveItsScene) {
    Stage stage;
    testing::internal::CaptureStdout();
    Scene* scene = PhysicsWorld::createScene();
    std::printf("ours");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ours");

    // These references keep world and body alive after the scene has gone, so the checks at the
    // end do not touch freed objects.
    const RefPtr world = PhysicsWorld::of(scene);
    const RefPtr body = PhysicsBody::createCircle(10, {});
    body->attachTo(scene);
    Director::instance().replaceScene(scene);
    stage.runFrames(1);
    EXPECT_EQ(body->getWorld(), world);
    Director::instance().replaceScene(Scene::create());
    stage.runFrames(2);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_THAT(world->shapesAt({}), IsEmpty());
}

}  // namespace
}  // namespace vantry
