/*
 * Keeps one linked program per pair of vertex shader and fragment source, and loads a state's
 * values into it before drawing. Linking lists the uniforms that a ProgramState may fill, and use
 * walks that list, looking up each value by name. The matrix and the node's own texture are left
 * off the list, because they do not come from the state.
 */
#include "platform/render/Program.h"

#include <GLES2/gl2.h>

#include "platform/base/Immortal.h"
#include "platform/render/Shaders.h"

namespace vantry {
namespace {

/// Exactly `count` numbers, so that none is left over from the program's previous user.
const float* padded(std::span<const float> numbers, std::size_t count) {
    // Too short a span is copied into one shared buffer and filled up with zeros: a vec3 given {1,
    // 2} receives {1, 2, 0}. The pointer is good until the next call, which is enough because
    // glUniform copies.
    if (numbers.size() >= count) return numbers.data();
    static Immortal<std::vector<float>> buffer;
    buffer->assign(count, 0);
    std::ranges::copy(numbers, buffer->begin());
    return buffer->data();
}

void uploadNumbers(GLint location, GLenum type, int count, std::span<const float> numbers) {
    switch (type) {
        case GL_FLOAT: return glUniform1fv(location, count, padded(numbers, count));
        // The count is in array elements, not floats: a vec2[3] needs 6 numbers.
        case GL_FLOAT_VEC2: return glUniform2fv(location, count, padded(numbers, 2 * count));
        case GL_FLOAT_VEC3: return glUniform3fv(location, count, padded(numbers, 3 * count));
        case GL_BOOL:
        case GL_INT: return glUniform1i(location, static_cast<GLint>(*padded(numbers, 1)));
    }
}

void uploadTexture(GLint location, int unit, Texture* texture) {
    glUniform1i(location, unit);
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture) {
        texture->bind();
    } else {
        // Otherwise the unit would still show the texture of an earlier draw.
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // Later binds that do not choose a unit must land on unit 0, where the node's own texture
    // belongs.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

Program* Program::get(VertexShader vertexShader, const std::string& fragmentSource) {
    static Immortal<std::map<std::pair<VertexShader, std::string>, Program>> programs;
    // A source that fails to build stays in the map with name 0, so asking again gives null
    // without compiling again. Map entries do not move, so the pointers handed out stay valid as
    // others are added.
    const auto [entry, isNew] =
        programs->try_emplace({vertexShader, fragmentSource}, vertexShader, fragmentSource);
    Program& program = entry->second;
    if (isNew) program.link();
    return program.name ? &program : nullptr;
}

Program& Program::builtIn(VertexShader vertexShader, FragmentShader fragmentShader) {
    // Asked for in every frame, where a look-up by source would allocate.
    static std::array<std::array<Program*, 3>, 2> programs{};
    Program*& program = programs[static_cast<int>(vertexShader)][static_cast<int>(fragmentShader)];
    if (!program) program = get(vertexShader, Shaders::sourceOf(fragmentShader));
    return *program;
}

Program::Program(VertexShader vertexShader, std::string fragmentSource)
    : vertexShader(vertexShader),
      fragmentSource(std::move(fragmentSource)),
      sharedState(makeRef<ProgramState>(*this)) {}

bool Program::link() {
    const GLuint built = Shaders::build(vertexShader, fragmentSource);
    if (!built) return false;
    // Reached only after a successful build, so a failure keeps the old program. On the first
    // build the old name is 0, which glDeleteProgram ignores.
    glDeleteProgram(std::exchange(name, built));
    matrixLocation = glGetUniformLocation(name, Shaders::matrixUniform);
    listUniforms();
    return true;
}

void Program::listUniforms() {
    uniforms.clear();
    GLint total = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &total);
    for (GLint i = 0; i < total; ++i) {
        std::array<char, 256> text{};
        Uniform uniform;
        glGetActiveUniform(name, i, text.size(), nullptr, &uniform.count, &uniform.type, text.data());
        uniform.location = glGetUniformLocation(name, text.data());
        uniform.name = text.data();
        // OpenGL reports an array as "name[0]", while states are asked for the plain "name".
        if (uniform.name.ends_with("[0]")) uniform.name.resize(uniform.name.size() - 3);
        // The texture's sampler is never set and so keeps its initial value 0, which is unit 0.
        const bool isOurs = uniform.location == matrixLocation || uniform.name == Shaders::textureUniform;
        if (!isOurs) uniforms.push_back(std::move(uniform));
    }
}

void Program::use(const ProgramState& state, const Transform& toClip) const {
    glUseProgram(name);
    const auto& [x, y, origin] = toClip;
    // Column by column, as OpenGL expects: the two axes, then the origin.
    const std::array<float, 9> matrix{x.x, x.y, 0, y.x, y.y, 0, origin.x, origin.y, 1};
    glUniformMatrix3fv(matrixLocation, 1, GL_FALSE, matrix.data());

    int unit = 0;  // Unit 0 has the node's own texture.
    for (const Uniform& uniform : uniforms) {
        if (uniform.type == GL_SAMPLER_2D) {
            uploadTexture(uniform.location, ++unit, state.getUniformTexture(uniform.name));
        } else {
            uploadNumbers(uniform.location, uniform.type, uniform.count, state.getUniform(uniform.name));
        }
    }
}

}  // namespace vantry
