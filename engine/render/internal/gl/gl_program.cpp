/*
 * Builds a GLSL program from two shader bodies, putting the same version line before each. One
 * helper compiles a stage or throws with its log; the constructor links both stages and keeps only
 * the program. When a stage or the link fails, the GL objects made so far are deleted before the
 * exception leaves.
 */
#include "engine/render/internal/gl/gl_program.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// A phone build puts "#version 300 es" here; the bodies use nothing beyond it.
constexpr std::string_view kVersionLine = "#version 330 core\nprecision highp float;\n";

GLuint Compile(GLenum stage, std::string_view name, std::string_view body) {
    const std::string source = std::string(kVersionLine) + std::string(body);
    // Points into source, which must live until glShaderSource has copied the text.
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error("The " + std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, name, vertexBody);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, name, fragmentBody);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here and goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted by hand.
        glDeleteProgram(program_);
        throw std::runtime_error("The " + std::string(name) + " shaders do not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace engine
