/*
 * Walks down the tree and sets each pinned node's position and size from its parent's current
 * size.
 */
#include "platform/ui/LayoutPass.h"

#include "platform/scene/Node.h"

namespace vantry::ui {
namespace {

void follow(const Pin& pin, Node& node, Size parentSize) {
    if (pin.position) node.setPosition(pin.position->within(parentSize));
    if (pin.size) {
        const auto [width, height] = pin.size->within(parentSize);
        node.setContentSize({width, height});
    }
}

}  // namespace

void layOut(Node& root) {
    for (const auto& child : root.getChildren()) {
        if (const auto* pin = child->getComponent<Pin>()) follow(*pin, *child, root.getContentSize());
        // Comes after `follow`, so that the grandchildren measure against the child's new size.
        layOut(*child);
    }
}

}  // namespace vantry::ui
