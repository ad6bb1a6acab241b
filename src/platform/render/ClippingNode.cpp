/*
 * Children are drawn through a mask made by the stencil node. When the threshold is below 1,
 * `visit` first gives the stencil's whole tree the alpha-test program. `drawClipped` then hands
 * the renderer two drawings, the stencil and the children, both under this node's transform.
 */
#include "platform/render/ClippingNode.h"

#include "platform/render/Drawable.h"
#include "platform/render/Renderer.h"

namespace vantry {

void setProgramOnTree(Node& node, Program& program) {
    if (auto* drawable = dynamic_cast<Drawable*>(&node)) drawable->setProgram(program);
    for (const auto& child : node.getChildren()) setProgramOnTree(*child, program);
}

void ClippingNode::setStencil(Node* newStencil) {
    // Holds the former stencil until it has been detached. Setting the same node again takes it
    // out and adds it back.
    const RefPtr<Node> former = std::exchange(stencil, newStencil);
    if (former) former->removeFromParent();
    if (stencil) addInternalChild(stencil, 0);
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentTransform) {
    if (stencil && alphaThreshold < 1) setProgramOnTree(*stencil, prepareAlphaTest(VertexShader::viewSpace));
    drawClipped(renderer, parentTransform);
}

Program& ClippingNode::prepareAlphaTest(VertexShader vertexShader) const {
    Program& program = Program::builtIn(vertexShader, FragmentShader::alphaTest);
    // The shared state serves other nodes too, so the threshold is written anew on each visit.
    program.getSharedState().setUniform(Program::alphaThreshold, alphaThreshold);
    return program;
}

void ClippingNode::drawClipped(Renderer& renderer, const Transform& parentTransform) {
    if (!isVisible() || !stencil || getChildren().empty()) return;
    const Transform transform = parentTransform * getNodeToParentTransform();
    renderer.clipToStencil([&] { stencil->visit(renderer, transform); },
                           [&] { drawWithChildren(renderer, transform, stencil); });
}

}  // namespace vantry
