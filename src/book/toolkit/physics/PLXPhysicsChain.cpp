/*
 * Pins named children into a chain when the node enters a scene, and drives it by touch. Links and
 * head get a `PLXDraggableCustom` each if their shape is found, while other touches pull a ball
 * held by a `FingerJoint`. Each frame takes a fixed amount off the velocities and fades the sound
 * in or out. Leaving the scene drops the helpers and the hold, and entering again rebuilds them,
 * but the ball node is kept.
 */
#include "book/toolkit/physics/PLXPhysicsChain.h"

#include <algorithm>

#include "book/runtime/Require.h"
#include "book/runtime/SoundEffects.h"
#include "platform/base/Journal.h"

namespace vantry {
namespace {

constexpr int ballTag = 144;
constexpr int touchPriority = 1;
constexpr float soundRampTime = 0.3f;
constexpr const char* fingerName = "mouse";

// Stops at zero instead of crossing it: with a step of 1, -3 becomes -2 and 0.5 becomes 0. The
// sound test in `updateChain` relies on reaching zero exactly.
float towardsZero(float value, float step) {
    return std::copysign(std::max(std::abs(value) - step, 0.0f), value);
}

/// Pins `node` to the one that it hangs from, at that one's place.
void hang(Node* node, Node* from, PhysicsWorld& world) {
    PhysicsBody* upper = PhysicsBody::of(from);
    PhysicsBody* lower = PhysicsBody::of(node);
    // A link without a body is left out on both sides: it hangs from nothing, and nothing hangs
    // from it.
    if (!upper || !lower) return;
    // A position is relative to the parent, so it is the parent that converts it.
    const Vec2 point = from->getParent()->convertToWorldSpace(from->getPosition());
    world.addPinJoint(upper, lower, point)->setCollisionEnabled(false);
}

}  // namespace

bool PLXPhysicsChain::init() {
    if (!Node::init()) return false;
    addTouchListener(touchHandlersOf(this));
    return true;
}

void PLXPhysicsChain::onEnter() {
    Node::onEnter();
    // Must come before `setupPhysics`, which works on the anchor, links and head found here.
    setReferences();
    if (PhysicsWorld* world = PhysicsWorld::of(this)) {
        setupPhysics(*world);
    } else {
        reportMissing("physics for the chain in " + sceneFileOf(*this));
    }
}

void PLXPhysicsChain::onExit() {
    Node::onExit();
    ballHold.reset();
    draggables.clear();
    // Helpers released in the middle of a drag may never report its end, so the flag is cleared
    // here.
    dragging = false;
}

bool PLXPhysicsChain::compChainList(const Node* first, const Node* second) {
    // Compares character by character, so "chain10" comes before "chain2". Numbers need leading
    // zeros to hang in counting order.
    return first->getName() < second->getName();
}

void PLXPhysicsChain::setReferences() {
    anchor = require(this, "anchorPoint");
    links.clear();
    for (Node* child : getChildren()) {
        if (isLink(*child)) links.push_back(child);
    }
    std::ranges::stable_sort(links, compChainList);
    head = getChildByName("head");
}

void PLXPhysicsChain::setupPhysics(PhysicsWorld& world) {
    world.setGravity({0, -1700});
    setupBall(world);
    // Gives the anchor a body, without which `hang` would skip the first link.
    PhysicsBody::createEdgeBox({20, 20}, {.density = 0.1f, .restitution = 0, .friction = 0}, 10)
        ->attachTo(anchor);
    if (head) makeDraggable(head, "head");

    // `makeLink` gives the link its body, so it has to run before `hang`. The link above got its
    // own in the previous round.
    for (std::size_t i = 0; i < links.size(); ++i) {
        makeLink(i);
        hang(links[i], i == 0 ? anchor : links[i - 1], world);
    }
    if (head && !links.empty()) hang(head, links.back(), world);
}

void PLXPhysicsChain::setupBall(const PhysicsWorld& world) {
    if (ballNode) return;
    // A chain tags its ball's body; a scene that brings its own ball may tag one of its shapes instead.
    const auto isBall = [](const RefPtr<PhysicsBody>& body) {
        return body->getTag() == ballTag ||
               std::ranges::count(body->getShapes(), ballTag, &PhysicsShape::getTag) > 0;
    };
    const auto& bodies = world.getBodies();
    // Chains in one world share a ball: the first makes it, and later ones find it by its tag.
    // Their own radius and mass settings do not change it.
    if (const auto found = std::ranges::find_if(bodies, isBall); found != bodies.end()) {
        ballNode = (*found)->getNode();
        return;
    }

    PhysicsBody* ball = PhysicsBody::createCircle(static_cast<float>(ballRadius),
                                                  {.density = 1, .restitution = 0, .friction = 0});
    ball->setGravityEnabled(false);
    ball->setTag(ballTag);
    ball->setMass(static_cast<float>(ballMass));
    ball->setFilter({.category = 10, .collisionMask = 1, .contactTestMask = 255});
    // A non-zero shape tag makes the ball count in the contact test of `makeLink`.
    ball->getFirstShape()->setTag(1);
    ballNode = Node::create();
    ball->attachTo(ballNode);
    addChild(ballNode);
    // After `addChild`, because `placeBall` needs the ball's parent.
    parkBall();
}

void PLXPhysicsChain::parkBall() {
    // With a radius of 50 the centre goes to (-50, -50), so the ball lies wholly below and left of
    // the world's origin. It has no gravity, and clearing its velocity keeps it from drifting
    // back.
    placeBall(Vec2{-1, -1} * static_cast<float>(ballRadius));
    PhysicsBody::of(ballNode)->setVelocity({});
}

void PLXPhysicsChain::placeBall(Vec2 point) {
    // The ball may hang in the chain that made it, not in this one.
    ballNode->setPosition(ballNode->getParent()->convertToNodeSpace(point));
}

PLXDraggableCustom* PLXPhysicsChain::makeDraggable(Node* node, const std::string& shapeName) {
    auto* helper =
        PLXDraggableCustom::create(node, shapeName, getScene(), static_cast<float>(linkForce), touchPriority);
    if (!helper) return nullptr;
    helper->setOnTouchBeganEventListener([this] { dragging = true; });
    helper->setOnTouchEndedEventListener([this] { dragging = false; });
    // This reference keeps the helper, and with it the dragging, alive until `onExit`.
    return draggables.emplace_back(helper);
}

void PLXPhysicsChain::makeLink(std::size_t index) {
    // With two entries in `shapeNames`, links 0 and 1 use those. Link 2 falls back to "chain1" and
    // link 3 to "chain2".
    const std::string shapeName =
        index < shapeNames.size() ? shapeNames[index] : nameFilter + std::to_string(1 + index % 2);
    PLXDraggableCustom* helper = makeDraggable(links[index], shapeName);
    // Links that cannot be dragged still need their helper, which brings the body. They alone
    // report contacts.
    if (!helper || linksDraggable) return;
    helper->setCanDrag(false);
    helper->setOnContactBeginEventListener([this](const PhysicsContact& contact) {
        if (onContactBegin && (contact.shapeA->getTag() != 0 || contact.shapeB->getTag() != 0))
            onContactBegin();
    });
}

void PLXPhysicsChain::setChainFX(const std::string& name) {
    fxChannel = loopSilentFX(name);
    fxVolume = 0;
}

void PLXPhysicsChain::update(float dt) {
    Node::update(dt);
    updateFXs(dt);
    updateChain();
}

void PLXPhysicsChain::updateFXs(float dt) {
    // A full fade takes `soundRampTime`: at 0.3 s, a frame of 0.03 s moves the volume by 0.1.
    // `soundOn` comes from the previous frame's `updateChain`.
    fxVolume = std::clamp(fxVolume + (soundOn ? dt : -dt) / soundRampTime, 0.0f, 1.0f);
    fxChannel.setVolume(fxVolume);
}

void PLXPhysicsChain::updateChain() {
    for (const Node* child : getChildren()) {
        PhysicsBody* body = PhysicsBody::of(child);
        if (!body || (!isLink(*child) && child->getName().find("head") == std::string::npos)) continue;

        const Vec2 velocity = body->getVelocity();
        body->setVelocity({towardsZero(velocity.x, dampingX), towardsZero(velocity.y, dampingY)});
        body->setAngularVelocity(towardsZero(body->getAngularVelocity(),
                                             isLink(*child) ? linkAngularDamping : headAngularDamping));
        soundOn = dragging && (body->getVelocity() != Vec2{} || body->getAngularVelocity() != 0);
    }
}

bool PLXPhysicsChain::onTouchBegan(Touch* touch, Event*) {
    PhysicsWorld* world = PhysicsWorld::of(this);
    const Vec2 point = touch->getLocation();
    // With draggable links, a touch on any shape is refused here. Otherwise the ball may be called
    // up on top of a link.
    if (!world || (linksDraggable && !world->shapesAt(point).empty())) return false;
    // One finger for the whole scene, however many chains hang in it.
    if (getScene()->getChildByName(fingerName)) return false;

    // Moved under the finger before the hold is made, so that the pin takes the ball at its
    // centre.
    placeBall(point);
    ballHold.emplace(*getScene(), *PhysicsBody::of(ballNode), point, static_cast<float>(ballForce));
    // The name marks the scene as taken for the check above, until the hold is reset and its node
    // leaves the scene.
    ballHold->getFingerNode().setName(fingerName);
    return true;
}

void PLXPhysicsChain::onTouchMoved(Touch* touch, Event*) {
    if (ballHold) ballHold->moveTo(touch->getLocation());
}

void PLXPhysicsChain::onTouchEnded(Touch*, Event*) {
    // The pin is removed before parking, or it would still tie the ball to the finger. Resetting
    // the hold then frees the scene for the next touch.
    PhysicsBody::of(ballNode)->removeJoints();
    parkBall();
    ballHold.reset();
}

}  // namespace vantry
