/*
 * Checks a helper that passes touches on a node to separate callbacks. The callbacks write letters
 * into a string, so one comparison shows both which of them ran and in what order. A listener on
 * the scene below counts the touches that get past the helper.
 */
#include "book/toolkit/PLXTouch.h"

#include "support/Matchers.h"

namespace vantry {
namespace {

/// The target covers 100 to 200 on both axes of the screen, through a parent that is moved and scaled.
class TouchHelper : public Test {
protected:
    TouchHelper() {
        Node* parent = stage.add(Node::create());
        // The target's 50 points doubled make 100, starting at 100. A helper that ignored the
        // parent's transform would miss them.
        parent->setPosition({100, 100});
        parent->setScale(2);
        parent->addChild(target);
        target->setContentSize({50, 50});
        stage.scene().addTouchListener({.began = [this](Touch*, Event*) { return ++touchesBelow; }});
    }

    PLXTouch::Callback noting(char letter) {
        return [this, letter](Touch*, Event*) { calls += letter; };
    }

    Stage stage;
    Node* target = Node::create();
    PLXTouch* helper = PLXGestures::createTouch(target);
    std::string calls;
    int touchesBelow = 0;
};

TEST_F(TouchHelper, FollowsOnlyATouchThatBeganOnTheTarget) {
    helper->setOnTouchBeganEventListener(noting('b'));
    helper->setOnTouchMovedEventListener(noting('m'));
    helper->setOnTouchEndedEventListener(noting('e'));

    stage.down({99, 150});
    stage.move({150, 150});
    stage.up({150, 150});
    EXPECT_EQ(calls, "");

    // The far corner still belongs to the target. Of the two moves only the one inside is told,
    // but the end is told even outside.
    stage.down({200, 200});
    stage.move({150, 150});
    stage.move({201, 150});
    stage.up({201, 150});
    EXPECT_EQ(calls, "bme");
    EXPECT_EQ(touchesBelow, 2);

    helper->removeOnTouchMovedEventListener();
    stage.down({200, 200});
    stage.move({150, 150});
    EXPECT_EQ(calls, "bmeb");
}

TEST_F(TouchHelper, ACallbackMayReplaceItselfRemoveTheTargetAndStopTheEvent) {
    stage.runFrames(1);
    // Replacing the callback from within must not destroy it while it runs. The captured word is
    // too long for the usual inline storage of a string, so reading it afterwards would show the
    // damage.
    helper->setOnTouchBeganEventListener([this, word = std::string(40, 'x')](Touch*, Event* event) {
        helper->setOnTouchBeganEventListener(noting('b'));
        target->removeFromParent();
        event->stopPropagation();
        calls = word;
    });
    stage.tap({150, 150});
    EXPECT_EQ(touchesBelow, 0);
    // The new callback would add a b, but the target is no longer on the scene.
    stage.tap({150, 150});
    EXPECT_EQ(calls, std::string(40, 'x'));
}

}  // namespace
}  // namespace vantry
