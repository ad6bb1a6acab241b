/*
 * Moves a scene's bodies in fixed steps. `stepScene` first lets the bodies follow their nodes,
 * then runs the steps that the frame's time calls for, then lets the nodes follow the bodies.
 * Contacts that the library announces within a step are queued and handed to the listeners after
 * it, with both exchanges repeated around the calls. `bodies` owns the bodies in order of arrival;
 * `parentsFirst` lists the same ones by depth.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/physics/Chipmunk.h"
#include "platform/scene/Scene.h"

namespace vantry {
namespace {

/// After a longer frame the world falls behind rather than make the next frame long too.
constexpr float longestFrame = 0.1f;
/// Shapes at rest may overlap by this many points, which keeps their contact from flickering.
constexpr double restingOverlap = 0.5;
/// A shape that pushes another along loses and regains it again and again. Within this time that is one
/// contact.
constexpr double chatterSeconds = 0.1;

int depthOf(const PhysicsBody* body) {
    int depth = 0;
    for (const Node* node = body->getNode(); node; node = node->getParent()) ++depth;
    return depth;
}

bool isInWorld(const PhysicsShape& shape) {
    return shape.getBody() && shape.getBody()->getWorld();
}

}  // namespace

// Without the null check, a node that has no body would match a shape whose body is gone.
bool PhysicsContact::involves(const Node* node) const {
    const PhysicsBody* body = PhysicsBody::of(node);
    return body && (shapeA->getBody() == body || shapeB->getBody() == body);
}

Scene* PhysicsWorld::createScene() {
    Scene* scene = Scene::create();
    scene->addComponent(make<PhysicsWorld>());
    return scene;
}

PhysicsWorld* PhysicsWorld::of(Node* node) {
    const Scene* scene = node ? node->getScene() : nullptr;
    return scene ? scene->getComponent<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld() : space(createSpace()) {
    cpSpaceSetCollisionSlop(space.get(), restingOverlap);
    cpSpaceSetUserData(space.get(), this);
    cpSpaceAddDefaultCollisionHandler(space.get())->beginFunc = [](cpArbiter* arbiter, cpSpace* space,
                                                                   void*) -> cpBool {
        return static_cast<PhysicsWorld*>(cpSpaceGetUserData(space))->beginContact(arbiter);
    };
}

// Runs while the space still exists, so the bodies leave it in order and forget this world even if
// others still hold them.
PhysicsWorld::~PhysicsWorld() {
    while (!bodies.empty()) remove(*bodies.back());
}

std::vector<PhysicsShape*> PhysicsWorld::shapesAt(Vec2 point) {
    followNodes();
    std::vector<PhysicsShape*> found;
    for (const auto& body : bodies) {
        for (const auto& shape : body->getShapes()) {
            if (shape->contains(point)) found.push_back(shape);
        }
    }
    return found;
}

PhysicsJoint* PhysicsWorld::addPinJoint(PhysicsBody* a, PhysicsBody* b, Vec2 point) {
    // The joint's anchors are worked out from the bodies' places, so these must be current.
    followNodes();
    auto* joint = make<PhysicsJoint>(a, b, point);
    const bool holds = a && b && a != b && a->world == this && b->world == this;
    if (verify(holds, "A joint needs two bodies of its world")) joints.emplace_back(joint);
    return joint;
}

void PhysicsWorld::addContactListener(const void* key, ContactCallback callback) {
    listeners.add({key, std::move(callback)});
}

void PhysicsWorld::removeContactListener(const void* key) {
    listeners.removeIf([&](const Listener& listener) { return listener.key == key; });
}

void PhysicsWorld::add(PhysicsBody& body) {
    bodies.emplace_back(&body);
    parentsFirst.push_back(&body);
    std::ranges::stable_sort(parentsFirst, {}, depthOf);
    body.join(*this, space.get());
}

void PhysicsWorld::remove(PhysicsBody& body) {
    // The list may hold the last reference, and the body is in use until the end.
    const RefPtr<PhysicsBody> held = &body;
    removeJointsOf(body);
    body.leave();
    std::erase(parentsFirst, &body);
    std::erase(bodies, held);
}

void PhysicsWorld::removeJointsOf(const PhysicsBody& body) {
    const auto holdsBody = [&](const PhysicsJoint* joint) { return joint->a == &body || joint->b == &body; };
    // Others may still hold the joint, so erasing it from the list alone could leave its
    // constraint in the space.
    for (const auto& joint : joints) {
        if (holdsBody(joint)) joint->handle.reset();
    }
    std::erase_if(joints, holdsBody);
}

void PhysicsWorld::stepScene(float dt) {
    // The cap comes before the speed: a frame of 0.5 seconds counts as 0.1, which is about 60
    // steps at speed 1 and 120 at speed 2.
    unspentSeconds += std::min(dt, longestFrame) * std::max(0.0f, speed);
    followNodes();
    // Rounding to the nearest step gives frames of equal length equal numbers of steps.
    for (; unspentSeconds > stepSeconds / 2; unspentSeconds -= stepSeconds) step();
    leadNodes();
}

// Bodies go before joints: following may rebuild a body and change whether it is simulated, which
// `prepare` asks.
void PhysicsWorld::followNodes() {
    for (const auto& body : bodies) body->followNode();
    for (const auto& joint : joints) joint->prepare(space.get());
}

// A child's `leadNode` subtracts the turn that its parent has passed on to it, so the parent must
// have moved already.
void PhysicsWorld::leadNodes() {
    for (PhysicsBody* body : parentsFirst) body->leadNode();
}

void PhysicsWorld::step() {
    ++steps;
    for (const auto& body : bodies) body->beginStep(gravity, stepSeconds);
    cpSpaceStep(space.get(), stepSeconds);
    // Comes before `endStep`, so that listeners still read the velocities from before the impact.
    if (!newContacts.empty()) reportContacts();
    for (const auto& body : bodies) body->endStep();
}

bool PhysicsWorld::beginContact(cpArbiter* arbiter) {
    CP_ARBITER_GET_SHAPES(arbiter, first, second);
    auto* a = static_cast<PhysicsShape*>(cpShapeGetUserData(first));
    auto* b = static_cast<PhysicsShape*>(cpShapeGetUserData(second));
    if (!a->body->isSimulated() && !b->body->isSimulated()) return false;
    if (a->filter.reportsContactWith(b->filter)) noteContact(a, b);
    // A refusal holds until the shapes part, as the library asks when a contact begins and not
    // again while it lasts.
    return a->filter.collidesWith(b->filter);
}

void PhysicsWorld::noteContact(PhysicsShape* a, PhysicsShape* b) {
    std::erase_if(recentContacts, [&](const RecentContact& recent) {
        return (steps - recent.step) * stepSeconds > chatterSeconds;
    });
    // A new touch replaces the pair's old record and so renews its time: touches at steps 0, 50
    // and 100 make one report, as neither gap exceeds the 60 steps in `chatterSeconds`.
    const bool chatters = std::erase_if(recentContacts, [&](const RecentContact& recent) {
        const auto& [first, second] = recent.contact;
        return (first == a && second == b) || (first == b && second == a);
    });
    recentContacts.push_back({{a, b}, steps});
    // The space may not be changed inside a step, so the listeners hear of it afterwards.
    if (!chatters) newContacts.push_back({a, b});
}

void PhysicsWorld::reportContacts() {
    leadNodes();
    for (const PhysicsContact& contact : newContacts) {
        listeners.forEach([&](const Listener& listener) {
            // Asked before each call, as an earlier listener may have taken a body out.
            if (isInWorld(*contact.shapeA) && isInWorld(*contact.shapeB)) listener.callback(contact);
        });
    }
    newContacts.clear();
    // Carries what the listeners changed to the bodies before the next step.
    followNodes();
}

}  // namespace vantry
