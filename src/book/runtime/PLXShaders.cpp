/*
 * Gives nodes a fragment shader read from a file, and puts the built-in one back. The kind of node
 * decides the vertex shader: a skeleton gets the node-space one, any other drawable the view-space
 * one. `apply` touches the node only once a program state exists, so a failure leaves its look
 * unchanged.
 */
#include "book/runtime/PLXShaders.h"

#include "platform/base/Journal.h"
#include "platform/io/FileUtils.h"
#include "platform/skeleton/Skeleton.h"

namespace vantry {

ProgramState* PLXShaders::initGLProgramState(const std::string& fragmentFile, bool isSpine) {
    const auto source = FileUtils::instance().read(fragmentFile);
    const VertexShader vertexShader = isSpine ? VertexShader::nodeSpace : VertexShader::viewSpace;
    // A file that cannot be read and a source that does not compile end alike: a null program and
    // one report.
    Program* program = source ? Program::get(vertexShader, *source) : nullptr;
    if (!program) reportMissing("shader " + fragmentFile);
    return ProgramState::create(program);
}

bool PLXShaders::isSpine(const Node* node) {
    return dynamic_cast<const Skeleton*>(node) != nullptr;
}

void PLXShaders::removeShader(Node* node) {
    auto* drawable = dynamic_cast<Drawable*>(node);
    if (!drawable) return;
    // The built-in pair has to use the same vertex shader that `initGLProgramState` picks for this
    // kind of node.
    drawable->setProgram(isSpine(node)
                             ? Program::builtIn(VertexShader::nodeSpace, FragmentShader::textured)
                             : Program::builtIn(VertexShader::viewSpace, FragmentShader::alphaTest));
}

bool PLXShaders::apply(Node* node, const std::string& fragmentFile) {
    auto* drawable = dynamic_cast<Drawable*>(node);
    ProgramState* state = drawable ? initGLProgramState(fragmentFile, isSpine(node)) : nullptr;
    if (state) drawable->setProgramState(state);
    return state != nullptr;
}

Size PLXShaders::sizeOf(const Node& node) {
    const auto* skeleton = dynamic_cast<const Skeleton*>(&node);
    return skeleton ? skeleton->getFigureSize() : node.getContentSize();
}

ProgramState* PLXShaders::stateOf(Node* node) {
    const auto* drawable = dynamic_cast<Drawable*>(node);
    return drawable ? drawable->getProgramState() : nullptr;
}

}  // namespace vantry
