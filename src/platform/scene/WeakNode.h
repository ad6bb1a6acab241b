#pragma once

#include "platform/scene/Node.h"

namespace vantry {

/// Looks at a node without keeping it alive, and reads as null once the node is gone.
class WeakNode {
public:
    explicit WeakNode(Node* node = nullptr) { reset(node); }
    WeakNode(const WeakNode&) = delete;
    WeakNode& operator=(const WeakNode&) = delete;
    ~WeakNode() { reset(); }

    Node* get() const { return marker->getOwner(); }

    void reset(Node* node = nullptr) {
        if (Node* former = get()) former->removeComponent(marker);
        if (node) node->addComponent(marker);
    }

private:
    /// A node that dies lets its components know.
    RefPtr<Component> marker = makeRef<Component>();
};

}  // namespace vantry
