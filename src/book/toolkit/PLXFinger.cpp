/*
 * Plays a swipe as a chain of actions whose last step starts the next round, and counts the
 * rounds. A round takes 6.5 seconds, so the page turns after about 19.5.
 */
#include "book/toolkit/PLXFinger.h"

#include "book/runtime/PLXPage.h"
#include "book/runtime/Require.h"
#include "platform/action/Actions.h"

namespace vantry {
namespace {

constexpr Vec2 slide{-900, 0};
constexpr int cyclesBeforeTurn = 3;

// Climbs to the nearest page above the node. Without one the answer is false.
bool isOnLeavingPage(const Node* node) {
    if (const auto* page = dynamic_cast<const PLXPage*>(node)) return page->isLeaving();
    return node && isOnLeavingPage(node->getParent());
}

}  // namespace

void PLXFinger::onEnter() {
    Node::onEnter();
    finger = requireChildAt(this, 0);
    animate();
}

void PLXFinger::animate() {
    Action* touchDown = spawn(fadeIn(0.5f), scaleTo(0.5f, 1));
    Action* swipe = easeInOut(moveTo(0.5f, finger->getPosition() + slide));
    Action* liftOff = spawn(fadeOut(0.5f), scaleTo(0.5f, 1.2f));
    finger->runAction(sequence(delay(5), touchDown, swipe, liftOff, call([this] { finishCycle(); })));
}

void PLXFinger::finishCycle() {
    // The next slide is aimed from the current position, so without this the finger would wander
    // 900 points further each round.
    finger->setPosition(finger->getPosition() - slide);
    animate();
    // Equality makes the turn happen once, while the hint itself goes on. A page that is already
    // leaving must not be turned again.
    if (++cycles == cyclesBeforeTurn && !isOnLeavingPage(this)) hub().turnForwardPage();
}

}  // namespace vantry
