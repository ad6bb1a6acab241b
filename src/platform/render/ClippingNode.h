#pragma once

#include "platform/render/Program.h"
#include "platform/scene/Node.h"

namespace vantry {

/// Shows its children only where its stencil would draw. Without a stencil it shows nothing.
class ClippingNode : public Node {
public:
    static ClippingNode* create() { return make<ClippingNode>(); }

    /// The stencil lives in this node's space and enters and leaves with it, but is not among its children.
    Node* getStencil() const { return stencil; }
    void setStencil(Node* newStencil);

    /// Below 1, only the pixels of the stencil's textures whose alpha is above the threshold count.
    float getAlphaThreshold() const { return alphaThreshold; }
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }

    void visit(Renderer& renderer, const Transform& parentTransform) override;

protected:
    /// The built-in alpha-test program, with this node's threshold set in its shared state.
    Program& prepareAlphaTest(VertexShader vertexShader) const;
    /// The visit itself, with whatever programs the stencil has now.
    void drawClipped(Renderer& renderer, const Transform& parentTransform);

private:
    RefPtr<Node> stencil;
    float alphaThreshold = 1;
};

/// Gives the program to `node` and to everything below it that draws.
void setProgramOnTree(Node& node, Program& program);

}  // namespace vantry
