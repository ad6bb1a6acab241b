/*
 * Lets touches drag a physics body by pinning it to a finger node. Each helper hears the touch,
 * but only the one whose body is top-most at that point accepts it and stores a `FingerJoint`
 * under the touch's id. Moves shift that joint's finger node, and the end of the touch erases the
 * joint.
 */
#include "book/toolkit/physics/Draggable.h"

#include <algorithm>

namespace vantry {

Draggable::Draggable(Node* node, PhysicsBody* body, Scene* scene, float forceFactor, int priority,
                     int jointTag)
    : node(node), scene(scene), forceFactor(forceFactor), priority(priority), jointTag(jointTag) {
    body->setTag(draggableTag);
    body->attachTo(node);
}

bool Draggable::init() {
    // Called here and not in the constructor, where an override in a derived class would not be
    // reached yet.
    addEvents();
    return true;
}

void Draggable::addEvents() {
    TouchListener handlers = touchHandlersOf(this);
    handlers.swallows = true;
    touchListener = EventDispatcher::instance().listen(priority, std::move(handlers));
}

bool Draggable::cmd(const PhysicsShape* first, const PhysicsShape* second) {
    // "Less" means higher up, so `min` finds the top: of z-orders 2 and 5 it picks 5. Both bodies
    // must be attached to nodes.
    return first->getBody()->getNode()->getLocalZOrder() > second->getBody()->getNode()->getLocalZOrder();
}

PhysicsBody* Draggable::topDraggableAt(Vec2 point) const {
    PhysicsWorld* world = getWorld();
    if (!world) return nullptr;
    std::vector<PhysicsShape*> shapes = world->shapesAt(point);
    // Tests the bit, not the whole tag: 0x80 and 0x90 pass, 0x10 does not.
    std::erase_if(shapes,
                  [](const PhysicsShape* shape) { return !(shape->getBody()->getTag() & draggableTag); });
    return shapes.empty() ? nullptr : std::ranges::min(shapes, cmd)->getBody();
}

bool Draggable::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touch->getLocation();
    const RefPtr<PhysicsBody> body = topDraggableAt(point);
    if (!body || body != getPhysicsBody()) return false;
    // The listener belongs to no node, so the menu does not pause it along with the page.
    if (!getNode()->isActive()) return false;

    // Here and below: the callback may let go of this helper.
    const RefPtr<Draggable> self = this;
    if (onTouchBeganListener) onTouchBeganListener();
    // Builds the joint in place, as it cannot be copied. If the id already has a hold, that one is
    // kept.
    const auto hold = fingerNodes.try_emplace(touch->getId(), *scene.get(), *body, point, forceFactor).first;
    hold->second.getPin().setTag(jointTag);
    return true;
}

void Draggable::onTouchMoved(Touch* touch, Event*) {
    const RefPtr<Draggable> self = this;
    if (onTouchMovedListener) onTouchMovedListener();
    const auto hold = fingerNodes.find(touch->getId());
    // The callback runs even when this touch has no hold.
    if (hold != fingerNodes.end()) hold->second.moveTo(touch->getLocation());
}

void Draggable::onTouchEnded(Touch* touch, Event*) {
    const RefPtr<Draggable> self = this;
    if (onTouchEndedListener) onTouchEndedListener();
    fingerNodes.erase(touch->getId());
}

}  // namespace vantry
