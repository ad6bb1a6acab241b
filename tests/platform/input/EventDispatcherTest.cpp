/*
 * Sends touches through a stage and checks which listeners hear them, and in what order. Listeners
 * are either fixed, with a priority given to listen(), or attached to nodes. Most add a letter to
 * `story`, which tap() returns and empties, so that each tap is judged by itself.
 */
#include "platform/input/EventDispatcher.h"

#include "support/Matchers.h"

namespace vantry {
namespace {

struct Touches : Test {
    Stage stage;
    // One dispatcher is shared by the whole process, so nothing that a test registers may outlive
    // the test.
    EventDispatcher& dispatcher = EventDispatcher::instance();
    std::string story;

    /// Tells its letter when a touch begins, and the capital when it ends.
    TouchListener telling(char letter, bool swallows = false) {
        // Returning true claims the touch; a listener that returns false hears no more of it.
        return {.began = [this, letter](Touch*, Event*) { return story += letter, true; },
                .ended = [this, letter](Touch*, Event*) { story += static_cast<char>(std::toupper(letter)); },
                .swallows = swallows};
    }

    Node* addListening(Node& parent, int z, TouchListener listener) {
        Node* node = Node::create();
        node->addTouchListener(std::move(listener));
        parent.addChild(node, z);
        return node;
    }

    std::string tap() {
        stage.tap({});
        return std::exchange(story, {});
    }
};

TEST_F(Touches, GoByPriorityAndFromTheTopMostNode) {
    const auto last = dispatcher.listen(2, telling('g'));
    const auto late = dispatcher.listen(1, telling('f'));
    addListening(stage.scene(), 1, telling('b'));
    Node* parent = addListening(stage.scene(), 0, telling('d'));
    addListening(*parent, -1, telling('e'));
    addListening(*parent, 9, telling('c'));
    const auto first = dispatcher.listen(-1, telling('a'));
    // Priorities below 0 come before the nodes and those above 0 after them, in rising order.
    // Among nodes, b has the higher z, c lies above its parent d, and e, with a negative z, lies
    // below it.
    EXPECT_EQ(tap(), "abcdefgABCDEFG");
}

TEST_F(Touches, SwallowingAndStoppingEndTheWalk) {
    stage.scene().addMultiTouchListener(
        {.began = [this](auto&, Event*) { story += '*'; }, .ended = [this](auto&, Event*) { story += '*'; }});
    addListening(stage.scene(), 0, telling('b'));
    Node* swallowing = addListening(stage.scene(), 1, telling('a', true));
    // The swallowed touch reaches neither the node below nor the multi-touch listener.
    EXPECT_EQ(tap(), "aA");

    swallowing->removeFromParent();
    // Comes before the nodes and does not claim the touch, so it is stopPropagation() alone that
    // ends the walk.
    auto stopping = dispatcher.listen(
        -1, {.began = [](Touch*, Event* event) { return event->stopPropagation(), false; }});
    stage.down({});
    EXPECT_EQ(story, "");

    stopping.reset();
    // The multi-touch listener sits on the scene, beneath its child b, and so comes second in both
    // phases.
    EXPECT_EQ(tap(), "b*B*");
}

TEST_F(Touches, SurviveListenersThatRemoveThemselvesAndOthers) {
    Node* below = addListening(stage.scene(), 0, telling('b'));
    Subscription fixed = dispatcher.listen(1, telling('c'));
    Node* top = nullptr;
    // The listener goes on using its captures after its own node is removed, so it has to stay
    // alive until it returns.
    top = addListening(stage.scene(), 1, {.began = [&](Touch*, Event*) {
                           top->removeFromParent();
                           below->removeFromParent();
                           fixed.reset();
                           return story += 'a', true;
                       }});
    stage.runFrames(1);
    // The other two were registered when the touch began, but must not be called once they are
    // removed.
    EXPECT_EQ(tap(), "a");
    EXPECT_EQ(tap(), "");
}

TEST_F(Touches, EachFingerKeepsItsOwnTrail) {
    std::vector<std::pair<int, Vec2>> moves;
    addListening(
        stage.scene(), 0,
        {.began = [](Touch* touch, Event*) { return touch->getId() != 9; },
         .moved = [&](Touch* touch, Event*) { moves.emplace_back(touch->getId(), touch->getDelta()); }});
    for (const int id : {3, 5, 9}) stage.down({10.0f * id, 0}, id);
    for (const int id : {5, 3, 9, 7}) stage.move({100, 1}, id);
    // Finger 5 went from 50 to 100 and finger 3 from 30 to 100. Finger 9 was refused in `began`
    // and finger 7 never went down, so neither is reported.
    EXPECT_THAT(moves, ElementsAre(Pair(5, IsAt(50, 1)), Pair(3, IsAt(70, 1))));
}

}  // namespace
}  // namespace vantry
