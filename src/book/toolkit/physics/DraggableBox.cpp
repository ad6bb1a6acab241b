/*
 * Supplies `Draggable` with a box body whose damping slows both its movement and its spin.
 */
#include "book/toolkit/physics/DraggableBox.h"

#include "platform/base/Log.h"

namespace vantry {
namespace {

// Called while the base class is being constructed, because that constructor tags the body and
// attaches it to the node.
PhysicsBody* createDampedBox(Size size) {
    constexpr float damping = 7;
    PhysicsBody* box = PhysicsBody::createBox(size, {.density = 1, .restitution = 0, .friction = 1});
    box->setAngularDamping(damping);
    box->setLinearDamping(damping);
    return box;
}

}  // namespace

DraggableBox* DraggableBox::create(Node* node, Scene* scene, float forceFactor, int priority) {
    // The content size is read once, so resizing the node later does not resize its body.
    return create(node, node->getContentSize(), scene, forceFactor, priority);
}

DraggableBox* DraggableBox::create(Node* node, Size size, Scene* scene, float forceFactor, int priority) {
    return make<DraggableBox>(node, size, scene, forceFactor, priority);
}

DraggableBox::DraggableBox(Node* node, Size size, Scene* scene, float forceFactor, int priority)
    : Draggable(node, createDampedBox(size), scene, forceFactor, priority) {}

DraggableBox::~DraggableBox() {
    logLine("Destructor");
}

}  // namespace vantry
