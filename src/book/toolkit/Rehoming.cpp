/*
 * Walks a subtree to strip its skeletons or to schedule its updates anew.
 */
#include "book/toolkit/Rehoming.h"

#include "platform/skeleton/Skeleton.h"

namespace vantry {

void lookForSpines(Node* node) {
    // Loops over a copy, as removals change the list; `node` itself is not tested.
    for (const auto& child : Node::Children(node->getChildren())) {
        if (dynamic_cast<Skeleton*>(child.get())) {
            child->removeFromParent();
        } else {
            lookForSpines(child);
        }
    }
}

void scheduleChildsUpdate(Node* node) {
    for (Node* child : node->getChildren()) scheduleChildsUpdate(child);
    node->scheduleUpdate();
}

}  // namespace vantry
