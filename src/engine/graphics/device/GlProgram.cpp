/*
 * Builds an OpenGL program from a shader's two bodies and a set of macro definitions, and feeds it
 * its uniforms. The constructor wraps and compiles both stages, links them, and judges success by
 * the link alone. After a good link FindUniforms looks up the locations and fixes the texture
 * units and block bindings, which the program then remembers. Use sends only what changes from
 * draw to draw, and matches its values to the shader's by position.
 */
#include "engine/graphics/device/GlProgram.h"

#include <GLES3/gl3.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// GlMesh passes VertexInput values as attribute locations, so these numbers must agree with that
// enum. `invariant` makes programs built with different macros compute identical positions from
// the same expressions, which a depth pass followed by a color pass at equal depth depends on.
constexpr std::string_view VERTEX_INTERFACE = R"(
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv0;
layout(location = 4) in vec4 a_uv1;
layout(location = 5) in vec4 a_uv3;
layout(location = 6) in vec4 a_tangent;
layout(location = 7) in vec4 a_boneIndices;
layout(location = 8) in vec4 a_boneWeights;
uniform mat4 u_matrix;
invariant gl_Position;
)";

constexpr std::string_view FRAGMENT_INTERFACE = "out vec4 o_color;\n";

/// Compiles one stage into a program, and answers the compiler's complaints.
std::string AttachStage(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source =
        fmt::format("#version 300 es\n{}precision highp float;\nprecision highp sampler2D;\n{}#line 1\n{}", defines,
                    stage == GL_VERTEX_SHADER ? VERTEX_INTERFACE : FRAGMENT_INTERFACE, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // The compile status is not asked for here: a stage that failed makes the link fail, and the
    // constructor then logs the text returned from here.
    glAttachShader(program, shader);
    // OpenGL only marks an attached shader for deletion, and frees it once the program lets go of
    // it.
    glDeleteShader(shader);
    return log.data();
}

// A uniform that the program does not use has no index; the type then stays 0 and the answer is
// false.
bool IsScalarUniform(GLuint program, const char* name) {
    GLuint index = GL_INVALID_INDEX;
    glGetUniformIndices(program, 1, &name, &index);
    GLint type = 0;
    if (index != GL_INVALID_INDEX) glGetActiveUniformsiv(program, 1, &index, GL_UNIFORM_TYPE, &type);
    return type == GL_FLOAT;
}

void BindBlock(GLuint program, const char* name, int binding) {
    const GLuint index = glGetUniformBlockIndex(program, name);
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(program, index, binding);
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, std::string_view defines) : m_program(GlKind::PROGRAM) {
    std::string complaints = AttachStage(m_program, GL_VERTEX_SHADER, defines, shader.vertex);
    complaints += AttachStage(m_program, GL_FRAGMENT_SHADER, defines, shader.fragment);
    glLinkProgram(m_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    // Compiler messages are dropped when the link succeeds, so mere warnings are not logged.
    if (linked) {
        FindUniforms(shader);
        return;
    }

    std::array<char, 2048> log{};
    glGetProgramInfoLog(m_program, log.size(), nullptr, log.data());
    LogError(fmt::format("The shader {} does not compile: {}{}", shader.name, complaints, log.data()));
    // Assigning an empty object deletes the failed program and leaves the name 0, which IsValid
    // reports.
    m_program = {};
}

void GlProgram::FindUniforms(const Shader& shader) {
    // glUniform calls act on the current program, so it is made current first, and it stays so.
    glUseProgram(m_program);
    m_matrix = glGetUniformLocation(m_program, "u_matrix");
    for (const Shader::Value& value : shader.values) {
        const char* name = value.name.c_str();
        // One entry is added for each shader value, even an unused one with location -1, so that
        // indices still line up in Use. OpenGL ignores writes to location -1.
        m_values.push_back({glGetUniformLocation(m_program, name), IsScalarUniform(m_program, name)});
    }
    for (size_t unit = 0; unit < shader.textures.size(); ++unit) {
        // The position in the shader's list is the texture unit: the third texture is read from
        // unit 2.
        glUniform1i(glGetUniformLocation(m_program, shader.textures[unit].c_str()), static_cast<GLint>(unit));
    }
    glUniform1i(glGetUniformLocation(m_program, "u_shadowMap"), SHADOW_UNIT);
    BindBlock(m_program, "Scene", SCENE_BLOCK);
    BindBlock(m_program, "Bones", BONES_BLOCK);
}

// Needs a valid program and at least as many values as the shader declares, in the same order.
void GlProgram::Use(const float4x4& matrix, std::span<const float4> values) const {
    glUseProgram(m_program);
    glUniformMatrix4fv(m_matrix, 1, GL_FALSE, &matrix[0].x);
    for (size_t i = 0; i < m_values.size(); ++i) {
        // OpenGL rejects a four-component write to a float uniform, so a scalar takes just the x
        // of its value.
        if (m_values[i].isScalar) {
            glUniform1f(m_values[i].location, values[i].x);
        } else {
            glUniform4fv(m_values[i].location, 1, &values[i].x);
        }
    }
}

}  // namespace engine
