/*
 * Builds a draggable from a cached shape and adds contact reports to the touch handling of
 * `Draggable`. `init` reaches `addEvents`, which registers both listeners; `canDrag` holds back
 * touches alone.
 */
#include "book/toolkit/physics/PLXDraggableCustom.h"

#include "book/toolkit/physics/PhysicsShapeCache.h"
#include "platform/base/Journal.h"

namespace vantry {
namespace {

constexpr int fingerJointTag = 129;

}  // namespace

PLXDraggableCustom* PLXDraggableCustom::create(Node* node, const std::string& shapeName, Scene* scene,
                                               float forceFactor, int priority) {
    // The body is looked up first, so no helper is made for an unknown shape.
    if (PhysicsBody* body = PhysicsShapeCache::getInstance()->createBodyWithName(shapeName)) {
        return make<PLXDraggableCustom>(node, body, scene, forceFactor, priority);
    }
    reportMissing("physics shape " + shapeName);
    return nullptr;
}

PLXDraggableCustom::PLXDraggableCustom(Node* node, PhysicsBody* body, Scene* scene, float forceFactor,
                                       int priority)
    : Draggable(node, body, scene, forceFactor, priority, fingerJointTag) {}

PLXDraggableCustom::~PLXDraggableCustom() {
    // The world's listener is bound to a raw `this`, so it must go before the object does.
    if (PhysicsWorld* world = getWorld()) world->removeContactListener(this);
}

void PLXDraggableCustom::addEvents() {
    Draggable::addEvents();
    if (PhysicsWorld* world = getWorld()) {
        world->addContactListener(this, std::bind_front(&PLXDraggableCustom::onContactBegin, this));
    }
}

bool PLXDraggableCustom::onTouchBegan(Touch* touch, Event* event) {
    return canDrag && Draggable::onTouchBegan(touch, event);
}

void PLXDraggableCustom::onContactBegin(const PhysicsContact& contact) {
    // Keeps the helper alive if the callback drops the last other reference to it.
    const RefPtr<Draggable> self = this;
    if (onContactBeginListener && contact.involves(getNode())) onContactBeginListener(contact);
}

}  // namespace vantry
