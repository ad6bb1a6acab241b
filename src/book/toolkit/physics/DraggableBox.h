#pragma once

#include "book/toolkit/physics/Draggable.h"

namespace vantry {

/// Drags a node as a box that comes to rest quickly.
class DraggableBox : public Draggable {
public:
    /// As large as the node's content.
    static DraggableBox* create(Node* node, Scene* scene, float forceFactor, int priority);
    static DraggableBox* create(Node* node, Size size, Scene* scene, float forceFactor, int priority);

    DraggableBox(Node* node, Size size, Scene* scene, float forceFactor, int priority);
    ~DraggableBox() override;
};

}  // namespace vantry
