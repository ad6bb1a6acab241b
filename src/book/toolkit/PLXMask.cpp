/*
 * Moves a node's children, when it first enters, under a clipping node that shows them only within
 * the shape of the child named "mask". That clipping node hangs from a transparent black sprite,
 * which becomes the direct child in their place. On later entries `clippingNode` is already set,
 * so the tree stays as it is.
 */
#include "book/toolkit/PLXMask.h"

#include "book/runtime/BlackCover.h"
#include "book/runtime/Require.h"
#include "book/toolkit/PLXParallax.h"

namespace vantry {
namespace {

Sprite* createBackdrop() {
    Sprite* backdrop = createBlackSolid();
    backdrop->setBlendFunc({BlendFactor::destinationColor, BlendFactor::oneMinusSourceAlpha});
    backdrop->setOpacity(0);
    return backdrop;
}

}  // namespace

void PLXMask::onEnter() {
    Node::onEnter();
    if (clippingNode) return;

    Sprite* backdrop = createBackdrop();
    clippingNode = PLXClippingNode::create();
    Node* shape = require(this, "mask");
    int z = 0;
    // Walks a copy, because the loop empties the real list; its references keep a child alive
    // between its two parents.
    for (const auto& child : Children(getChildren())) {
        removeChild(child);
        if (child == shape) {
            makeStencil(child);
        } else {
            clip(child, z);
        }
        // The shape uses up a number too, which leaves the others in their order.
        ++z;
    }

    // The middle of the backdrop is this node's origin, so the children keep their places.
    addChild(backdrop);
    clippingNode->setPosition(backdrop->getBoundingBox().size.center());
    backdrop->addChild(clippingNode);
}

void PLXMask::makeStencil(Node* shape) {
    shape->setOpacity(0);
    clippingNode->setStencil(shape);
    clippingNode->setAlphaThreshold(0);
}

void PLXMask::clip(Node* child, int z) {
    clippingNode->addChild(child, z);
    if (auto* aware = dynamic_cast<PLXMaskChild*>(child)) aware->addedToMask();
    if (dynamic_cast<PLXParallax*>(child)) child->scheduleUpdate();
}

}  // namespace vantry
