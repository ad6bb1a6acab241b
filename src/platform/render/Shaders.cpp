/*
 * Holds the sources of the built-in shaders and builds programs from them. The vertex shader is
 * one text that serves both kinds, with a define in front choosing the position it uses, and each
 * fragment source gets a shared preamble in front. Building compiles both shaders, fixes the
 * attribute locations and links; the first step that fails logs its message and ends the build
 * with 0.
 */
#include "platform/render/Shaders.h"

#include <GLES2/gl2.h>

#include "platform/base/Log.h"
#include "platform/render/GLContext.h"

namespace vantry::Shaders {
namespace {

// POSITION is no GLSL name: build defines it as one of the two position attributes. The node
// position is passed on either way, so fragment shaders can rely on it.
constexpr const char* vertexSource = R"(
attribute vec2 a_viewPosition;
attribute vec2 a_nodePosition;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat3 u_toClip;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_nodePosition;
void main() {
    gl_Position = vec4((u_toClip * vec3(POSITION, 1.0)).xy, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_nodePosition = a_nodePosition;
})";

// A fragment source can use these without declaring them. The last directive restarts the line
// count, so that line numbers in error messages leave out the preamble.
constexpr const char* fragmentPreamble = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_nodePosition;
#line 1
)";

constexpr const char* tinted = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";
constexpr const char* textured = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }";
constexpr const char* alphaTest = R"(
uniform float u_alphaThreshold;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= u_alphaThreshold) discard;
    gl_FragColor = texel * v_color;
})";

// Shaders and programs have query and log functions of the same signature, so one check serves
// both.
bool succeeded(GLuint object, GLenum status, decltype(&glGetShaderiv) query,
               decltype(&glGetShaderInfoLog) readLog) {
    GLint result = GL_FALSE;
    query(object, status, &result);
    if (result) return true;
    // A longer message is cut to fit, with its closing zero.
    std::array<char, 1024> message{};
    readLog(object, message.size(), nullptr, message.data());
    logLine("A shader does not build: %s", message.data());
    return false;
}

bool attach(GLuint program, GLenum kind, std::array<const char*, 2> sources) {
    const GLuint shader = glCreateShader(kind);
    // OpenGL joins the strings into one source; null lengths mean that each ends at its zero.
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached it is merely marked for deletion, so its status and log can still be read
    // below.
    glDeleteShader(shader);  // It lasts as long as the program.
    return succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

bool link(GLuint program) {
    // Locations take effect at linking, so they must be bound before it. Fixed ones let the same
    // vertex layout feed any program built here.
    glBindAttribLocation(program, viewPosition, "a_viewPosition");
    glBindAttribLocation(program, nodePosition, "a_nodePosition");
    glBindAttribLocation(program, texCoord, "a_texCoord");
    glBindAttribLocation(program, color, "a_color");
    glLinkProgram(program);
    return succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

}  // namespace

const char* sourceOf(FragmentShader shader) {
    return shader == FragmentShader::tinted     ? tinted
           : shader == FragmentShader::textured ? textured
                                                : alphaTest;
}

unsigned build(VertexShader vertexShader, const std::string& fragmentSource) {
    // The calls below need a current context.
    GLContext::ensure();
    const char* position = vertexShader == VertexShader::viewSpace ? "#define POSITION a_viewPosition\n"
                                                                   : "#define POSITION a_nodePosition\n";
    const GLuint program = glCreateProgram();
    if (attach(program, GL_VERTEX_SHADER, {position, vertexSource}) &&
        attach(program, GL_FRAGMENT_SHADER, {fragmentPreamble, fragmentSource.c_str()}) && link(program)) {
        return program;
    }
    // This also frees the shaders attached so far. OpenGL never names a program 0, so 0 can stand
    // for failure.
    glDeleteProgram(program);
    return 0;
}

}  // namespace vantry::Shaders
