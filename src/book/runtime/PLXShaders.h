#pragma once

#include <string>

#include "platform/render/ProgramState.h"

namespace vantry {

class Node;

/// What the shader effects share. An effect does nothing, and its `init` gives false, on a node that draws
/// nothing itself or when one of its files is missing; the file is reported.
class PLXShaders {
public:
    /// A fresh state of the file's program; null when the file is missing or does not compile.
    static ProgramState* initGLProgramState(const std::string& fragmentFile, bool isSpine);
    static bool isSpine(const Node* node);
    static void removeShader(Node* node);

    /// Gives the node a fresh state of the file's program for its kind.
    static bool apply(Node* node, const std::string& fragmentFile);
    /// A skeleton's nominal size, any other node's content size.
    static Size sizeOf(const Node& node);

    static void setUniform(Node* node, std::string_view name, auto value) {
        if (ProgramState* state = stateOf(node)) state->setUniform(name, value);
    }

private:
    static ProgramState* stateOf(Node* node);
};

}  // namespace vantry
