#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/ProgramState.h"

namespace vantry {

/// The two built-in vertex shaders. Any node draws correctly with either.
enum class VertexShader {
    viewSpace,  ///< Projection only, so that many nodes can share a draw call: for sprites.
    nodeSpace,  ///< The full model-view-projection matrix: for skeletons.
};

/// The built-in fragment shaders.
enum class FragmentShader {
    tinted,     ///< The texture times the vertex colour: what nodes draw with unless told otherwise.
    textured,   ///< The texture alone.
    alphaTest,  ///< Tinted, but only where the texture's alpha is above `Program::alphaThreshold`.
};

/// A built-in vertex shader linked with a fragment shader (docs/formats/shaders.md). It is compiled once per
/// source and lasts as long as the process.
class Program {
public:
    static constexpr std::string_view alphaThreshold = "u_alphaThreshold";

    /// Null, and the compiler's message in the log, when the source does not build.
    static Program* get(VertexShader vertexShader, const std::string& fragmentSource);
    static Program& builtIn(VertexShader vertexShader, FragmentShader fragmentShader);

    /// For `get` alone.
    Program(VertexShader vertexShader, std::string fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    VertexShader getVertexShader() const { return vertexShader; }
    /// The state of all nodes that were given this program and no state of their own.
    ProgramState& getSharedState() const { return *sharedState; }

    /// Builds the program anew from its sources, as after the loss of the graphics context.
    bool link();

    /// Makes it current, with the uniforms of `state`. `toClip` leads from its vertices to clip space.
    void use(const ProgramState& state, const Transform& toClip) const;

private:
    struct Uniform {
        std::string name;
        int location = -1;
        unsigned type = 0;
        int count = 0;
    };

    void listUniforms();

    VertexShader vertexShader;
    std::string fragmentSource;
    RefPtr<ProgramState> sharedState;
    unsigned name = 0;
    int matrixLocation = -1;
    std::vector<Uniform> uniforms;
};

}  // namespace vantry
