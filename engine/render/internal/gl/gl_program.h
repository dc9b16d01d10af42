#pragma once
// A linked GLSL program. Shader bodies are written once for desktop GL 3.3 core and
// OpenGL ES 3.0 alike: only the version line differs between the two.

#include <epoxy/gl.h>

#include <string_view>

namespace engine {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage fails.
    GlProgram(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return program_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace engine
