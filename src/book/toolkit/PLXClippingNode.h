#pragma once

#include "platform/render/ClippingNode.h"

namespace vantry {

/// A clipping node whose stencil may also be a skeleton.
class PLXClippingNode : public ClippingNode {
public:
    static PLXClippingNode* create() { return make<PLXClippingNode>(); }

    void visit(Renderer& renderer, const Transform& parentTransform) override;

    /// On the node and on everything below it.
    static void setProgram(Node* node, Program& program) { setProgramOnTree(*node, program); }
};

}  // namespace vantry
