/*
 * Checks the node tree: transforms, child order, opacity, entering the stage, and what moving or
 * pausing a node does to its updates, actions and touches. Probe counts its entries and updates
 * and can run a callback in the middle of entering, which lets a test change the tree at that
 * moment. Numbers for movement rest on frames of 1/60 second, so 60 units a second give one unit a
 * frame.
 */
#include "platform/scene/Node.h"

#include "platform/action/Actions.h"
#include "platform/scene/ParallaxNode.h"
#include "support/Matchers.h"

namespace vantry {
namespace {

struct Probe : Node {
    void onEnter() override {
        Node::onEnter();
        ++entries;
        // Runs after the base class has entered the node, so the callback may rearrange the tree
        // around a node that is already in.
        if (whenEntered) whenEntered();
    }
    void update(float) override { ++updates; }

    std::function<void()> whenEntered;
    int entries = 0;
    int updates = 0;
};

Node* addNamed(Node* parent, std::string name, int z) {
    Node* child = Node::create();
    child->setName(std::move(name));
    parent->addChild(child, z);
    return child;
}

TEST(Node, TurnsClockwiseAboutItsAnchor) {
    Stage stage;
    Node* parent = stage.add(Node::create());
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* node = addNamed(parent, "", 0);
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0});
    node->setPosition({10, 0});
    node->setRotation(90);

    // The point lies 20 above the anchor at (20, 0). Turned clockwise it lies 20 to the right, so
    // it is at (30, 0) in the parent, and at 100 + 2 * 30 = 160 in the world.
    EXPECT_THAT(node->convertToWorldSpace({20, 20}), IsAt(160, 100));
    EXPECT_THAT(node->convertToNodeSpace({120, 60}), IsAt(40, 0));
    EXPECT_THAT(node->getBoundingBox().origin, IsAt(10, -20));
    EXPECT_THAT(node->getBoundingBox().size.toVec2(), IsAt(20, 40));

    node->setScale(0);
    // A scale of zero cannot be inverted. The point is the node's own position, yet it must
    // convert to somewhere outside the box, so that a node without a size is not hit.
    EXPECT_FALSE((Rect{{}, {40, 20}}).contains(node->convertToNodeSpace({120, 100})));
}

TEST(Node, KeepsChildrenByZOrderThenArrival) {
    Stage stage;
    Node* a = addNamed(&stage.scene(), "a", 1);
    addNamed(&stage.scene(), "b", 0);
    addNamed(&stage.scene(), "c", -1);
    addNamed(&stage.scene(), "d", 0);
    // A changed order counts as a new arrival: a lands behind b and d, which were at 0 before it.
    a->setLocalZOrder(0);

    std::string order;
    for (const auto& child : stage.scene().getChildren()) order += child->getName();
    EXPECT_EQ(order, "cbda");
}

TEST(Node, PassesOpacityDownOnlyWhenCascading) {
    Stage stage;
    Node* parent = Node::create();
    Node* child = addNamed(parent, "", 0);
    parent->setOpacity(51);
    EXPECT_FLOAT_EQ(child->getDisplayedColor().a, 1);
    parent->setCascading(true);
    // 51 of 255 is 0.2.
    EXPECT_FLOAT_EQ(child->getDisplayedColor().a, 0.2f);
}

TEST(Node, EntersOnceWhateverItsSiblingsDoMeanwhile) {
    Stage stage;
    Node* parent = Node::create();
    const RefPtr first = make<Probe>(), moved = make<Probe>(), removed = make<Probe>(), added = make<Probe>();
    for (Node* child : {first, moved, removed}) parent->addChild(child);
    // The siblings change while the parent is still bringing its children in. The moved one now
    // sits under a node that has entered and must not enter twice, the removed one must be passed
    // over, and the added one must not be missed.
    first->whenEntered = [&] {
        moved->moveToParent(first);
        removed->removeFromParent();
        parent->addChild(added);
    };
    stage.add(parent);

    EXPECT_THAT((std::vector{first->entries, moved->entries, removed->entries, added->entries}),
                ElementsAre(1, 1, 0, 1));
}

TEST(Node, MovingCancelsTheSubtreesTimeButNotItsListeners) {
    Stage stage;
    Node* parent = stage.add(Node::create());
    auto* probe = make<Probe>();
    parent->addChild(probe);
    int touches = 0;
    probe->addComponent(make<CustomData>(""));
    probe->runAction(delay(9));
    probe->addTouchListener({.began = [&](Touch*, Event*) { return ++touches; }});
    stage.runFrames(1);

    // The parent moves, not the probe, so the effect has to reach down the subtree. The one update
    // dates from the frame before, and the action still had almost 9 seconds to run.
    parent->moveToParent(stage.add(Node::create()));
    stage.runFrames(1);
    stage.tap({});
    EXPECT_EQ(probe->updates, 1);
    EXPECT_FALSE(probe->hasRunningActions());
    EXPECT_EQ(touches, 1);
}

TEST(Node, WaitsUntilItHasEnteredAndWhileItIsPaused) {
    Stage stage;
    const RefPtr probe = make<Probe>();
    int touches = 0;
    probe->scheduleUpdate();
    probe->runAction(moveBy(1, {60, 0}));
    probe->addTouchListener({.began = [&](Touch*, Event*) { return ++touches; }});
    // Three frames follow: before the probe is on the stage, while it runs, and while it is
    // paused. It must gain from the second alone, which moves it by 60 / 60 = 1.
    const auto passAFrame = [&] {
        stage.runFrames(1);
        stage.tap({});
    };

    passAFrame();
    stage.add(probe.get());
    passAFrame();
    probe->pause();
    // A child added to a paused node still runs, so a pause holds for the node itself and not for
    // those below it.
    auto* lateChild = make<Probe>();
    lateChild->scheduleUpdate();
    probe->addChild(lateChild);
    passAFrame();

    EXPECT_THAT((std::vector{probe->updates, touches, lateChild->updates}), ElementsAre(1, 1, 1));
    EXPECT_THAT(probe->getPosition(), IsAt(1, 0));
}

TEST(ParallaxNode, MovesEachLayerByItsRatio) {
    Stage stage;
    Node* holder = stage.add(Node::create());
    ParallaxNode* parallax = ParallaxNode::create();
    Node* layer = Node::create();
    parallax->addLayer(layer, 0, {0.5f, 0}, {10, 20});
    holder->addChild(parallax);

    parallax->setPosition({-100, 40});
    // The layer takes half of the node's x and none of its y: -100 * 0.5 + 10 = -40, and 20 from
    // its offset.
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(-40, 20));
    holder->setPosition({20, 5});
    stage.runFrames(1);
    // The world position counts, not just the node's own: (20 - 100) * 0.5 + 10 = -30. The move of
    // an ancestor is checked after a frame has passed.
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(-30, 20));
}

}  // namespace
}  // namespace vantry
