#pragma once

#include <string>

#include "platform/render/Program.h"

/// The built-in GLSL, and its compilation.
namespace vantry::Shaders {

/// Where the vertex shaders expect their inputs.
enum Attribute : unsigned { viewPosition, nodePosition, texCoord, color };

constexpr const char* matrixUniform = "u_toClip";
constexpr std::string_view textureUniform = "u_texture";

const char* sourceOf(FragmentShader shader);

/// The OpenGL name of a new program; 0, and the reason in the log, when it does not build.
unsigned build(VertexShader vertexShader, const std::string& fragmentSource);

}  // namespace vantry::Shaders
