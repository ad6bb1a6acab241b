/*
 * Keeps a node and a rigid body in the same place. Before the steps `followNode` carries the
 * node's place to the body; `beginStep` and `endStep` surround each step; `leadNode` then carries
 * the body's motion back. `agreedPlace` and `agreedAngle` hold what both sides last shared, so
 * that a difference shows who has moved. Changes to shapes, mass or kind just set `needsRebuild`,
 * and the next `followNode` makes the library's shapes anew.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/physics/Chipmunk.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Node.h"

namespace vantry {
namespace {

std::vector<Vec2> cornersOf(Size size) {
    const auto [x, y] = size.center();
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

// Turns the axes back by `angle` and drops the origin, which leaves scale, skew and mirroring.
// Axes (0, 2) and (-2, 0) with an angle of 90 degrees become (2, 0) and (0, 2).
Transform withoutTurn(const Transform& place, double angle) {
    const auto [cosine, sine] = toVec2(cpvforangle(angle));
    return Transform{{cosine, -sine}, {sine, cosine}, {}} * Transform{place.xAxis, place.yAxis, {}};
}

// Rounding differs a little from angle to angle; without the tolerance a mere turn could force a
// rebuild.
bool stretchesAlike(const Transform& a, const Transform& b) {
    constexpr float tolerance = 1e-3f;
    return a.xAxis.distance(b.xAxis) < tolerance && a.yAxis.distance(b.yAxis) < tolerance;
}

double decay(float damping, double dt) {
    return std::exp(-std::max(0.0f, damping) * dt);
}

}  // namespace

PhysicsBody* PhysicsBody::createStatic() {
    PhysicsBody* body = create();
    body->setDynamic(false);
    return body;
}

PhysicsBody* PhysicsBody::createBox(Size size, const PhysicsMaterial& material) {
    PhysicsBody* body = create();
    body->addShape(PhysicsShape::createPolygon(cornersOf(size), material));
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material) {
    PhysicsBody* body = create();
    body->addShape(PhysicsShape::createCircle(radius, material));
    return body;
}

PhysicsBody* PhysicsBody::createEdgeBox(Size size, const PhysicsMaterial& material, float border) {
    PhysicsBody* body = createStatic();
    const auto corners = cornersOf(size);
    // The remainder closes the ring: the last wall runs from corner 3 to corner 0.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        body->addShape(
            make<PhysicsShape>(std::vector{corners[i], corners[(i + 1) % corners.size()]}, border, material));
    }
    return body;
}

PhysicsBody::~PhysicsBody() {
    for (const auto& shape : shapes) shape->body = nullptr;
}

PhysicsBody* PhysicsBody::of(const Node* node) {
    return node ? node->getComponent<PhysicsBody>() : nullptr;
}

void PhysicsBody::attachTo(Node* node) {
    if (of(node) == this) return;
    node->removeComponent(of(node));
    node->addComponent(this);
}

void PhysicsBody::addShape(PhysicsShape* shape) {
    if (!verify(shape && !shape->body, "A shape must exist and have no body yet")) return;
    shape->body = this;
    shapes.emplace_back(shape);
    needsRebuild = true;
}

// Takes no rebuild, as the world reads the filters when a contact begins.
void PhysicsBody::setFilter(const PhysicsFilter& filter) {
    for (const auto& shape : shapes) shape->setFilter(filter);
}

float PhysicsBody::getMass() const {
    double ofShapes = 0;
    for (const auto& shape : shapes) ofShapes += shape->getMass();
    const float total = mass.value_or(static_cast<float>(ofShapes));
    // A dynamic body needs a mass above 0, so one without shapes weighs 1 unless a mass is set.
    return total > 0 ? total : 1;
}

void PhysicsBody::setMass(float newMass) {
    mass = newMass;
    needsRebuild = true;
}

void PhysicsBody::setDynamic(bool moves) {
    dynamic = moves;
    needsRebuild = true;
}

void PhysicsBody::setRotationEnabled(bool enabled) {
    rotationEnabled = enabled;
    needsRebuild = true;
}

void PhysicsBody::setVelocity(Vec2 newVelocity) {
    velocity = newVelocity;
    if (isSimulated()) cpBodySetVelocity(handle.get(), toVect(velocity));
}

void PhysicsBody::setAngularVelocity(float newVelocity) {
    angularVelocity = rotationEnabled ? newVelocity : 0;
    if (isSimulated()) cpBodySetAngularVelocity(handle.get(), angularVelocity);
}

void PhysicsBody::removeJoints() {
    if (world) world->removeJointsOf(*this);
}

void PhysicsBody::onEnter() {
    if (world) return;
    if (PhysicsWorld* found = PhysicsWorld::of(getNode())) found->add(*this);
}

void PhysicsBody::onExit() {
    if (world) world->remove(*this);
}

void PhysicsBody::join(PhysicsWorld& newWorld, cpSpace* space) {
    world = &newWorld;
    // Kinematic stands in for static: such a body may be moved without telling the space.
    handle.reset(cpSpaceAddBody(space, cpBodyNewKinematic()));
    agreedPlace.reset();
    needsRebuild = true;
}

void PhysicsBody::leave() {
    for (const auto& shape : shapes) shape->handle.reset();
    handle.reset();
    world = nullptr;
}

bool PhysicsBody::isSimulated() const {
    return handle && cpBodyGetType(handle.get()) == CP_BODY_TYPE_DYNAMIC;
}

Vec2 PhysicsBody::middleOfNode() const {
    return getNode()->getContentSize().center();
}

void PhysicsBody::rebuild() {
    cpBody* body = handle.get();
    // The change of type clears the mass, moment and speed that the library holds, so the new
    // shapes are summed from nothing and the fields restore the speed below.
    cpBodySetType(body, CP_BODY_TYPE_KINEMATIC);
    for (const auto& shape : shapes) shape->handle.reset();
    if (isDynamic()) cpBodySetType(body, CP_BODY_TYPE_DYNAMIC);

    // The shapes only say how the mass is spread; the library derives the centre and the moment from that.
    for (const auto& shape : shapes) {
        shape->build(body, stretch, std::isnormal(shape->getMass()) ? shape->getMass() : shape->getArea());
    }
    if (isSimulated()) {
        // Scales the moment from the shapes' mass to the wanted one: 10 at mass 4 becomes 5 at
        // mass 2. Without shapes this is 0 / 0, which is not above 0, so the moment becomes
        // infinite and the body does not turn.
        const double moment = cpBodyGetMoment(body) / cpBodyGetMass(body) * getMass();
        cpBodySetMass(body, getMass());
        cpBodySetMoment(body, rotationEnabled && moment > 0 ? moment : INFINITY);
    }
    setVelocity(velocity);
    setAngularVelocity(angularVelocity);
    needsRebuild = false;
}

void PhysicsBody::followNode() {
    const Transform place = getNode()->getNodeToWorldTransform();
    if (place == agreedPlace && !needsRebuild) return;
    agreedPlace = place;
    agreedAngle = cpvtoangle(toVect(place.xAxis));
    const Transform newStretch = withoutTurn(place, agreedAngle);
    if (needsRebuild || !stretchesAlike(stretch, newStretch)) {
        stretch = newStretch;
        rebuild();
    }
    // The angle comes first: the library turns a body about its centre of gravity, which could
    // shift the position if that were set already.
    cpBodySetAngle(handle.get(), agreedAngle);
    cpBodySetPosition(handle.get(), toVect(place.apply(middleOfNode())));
}

void PhysicsBody::leadNode() {
    Node& node = *getNode();
    if (!isSimulated() || !node.getParent()) return;
    const Transform parentPlace = node.getParent()->getNodeToWorldTransform();
    if (parentPlace.determinant() == 0) return;

    // The node has already turned with its parent, if that has a body of its own.
    const double carried =
        cpvtoangle(toVect(node.getNodeToWorldTransform().xAxis)) - cpvtoangle(toVect(agreedPlace->xAxis));
    const double angle = cpBodyGetAngle(handle.get());
    // Angles taken from axes jump at half a turn. If parent and body both turn from 179 to 181
    // degrees, `carried` is -358, and 2 + 358 = 360 comes down to a turn of 0.
    const float turn =
        toDegrees(static_cast<float>(std::remainder(angle - agreedAngle - carried, 2 * CP_PI)));
    // The node's rotation counts the other way from the body's angle, unless the parent mirrors
    // it.
    node.setRotation(node.getRotation() + (parentPlace.determinant() < 0 ? turn : -turn));

    // Measured after the turn, since turning the node may have moved its middle.
    const Vec2 offset = toVec2(cpBodyGetPosition(handle.get())) - node.convertToWorldSpace(middleOfNode());
    node.setPosition(node.getPosition() + parentPlace.inverse().applyToVector(offset));
    // Read back from the node, so that rounding does not look like a move to the next
    // `followNode`.
    agreedPlace = node.getNodeToWorldTransform();
    agreedAngle = angle;
}

void PhysicsBody::beginStep(Vec2 gravity, double dt) {
    if (!isSimulated()) return;
    cpBody* body = handle.get();
    // The library clears the force in each step, so it is set anew. Multiplying by the mass makes
    // bodies fall alike, whatever they weigh.
    if (gravityEnabled) cpBodySetForce(body, cpvmult(toVect(gravity), cpBodyGetMass(body)));

    const double speedLimit = std::clamp(velocityLimit, 0.0f, PhysicsWorld::topSpeed);
    const double spinLimit = std::max(0.0f, angularVelocityLimit);
    const double spin = cpBodyGetAngularVelocity(body) * decay(angularDamping, dt);
    cpBodySetVelocity(body, cpvclamp(cpvmult(cpBodyGetVelocity(body), decay(linearDamping, dt)), speedLimit));
    cpBodySetAngularVelocity(body, std::clamp(spin, -spinLimit, spinLimit));
}

// Runs after the contacts are reported; a velocity that a listener set is already in the body and
// is read back here.
void PhysicsBody::endStep() {
    if (!isSimulated()) return;
    velocity = toVec2(cpBodyGetVelocity(handle.get()));
    angularVelocity = static_cast<float>(cpBodyGetAngularVelocity(handle.get()));
}

}  // namespace vantry
