#pragma once
// A vertex array over one stream of float vertices and their 32-bit indices, both
// refilled before every draw (the effects' and the UI's geometry change each frame).

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

class StreamBuffer {
public:
    // One float attribute of the vertex: its shader location, its number of floats and
    // where it starts in the vertex.
    struct Attribute {
        GLuint location;
        GLint components;
        size_t offset;
    };

    StreamBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Binds the vertex array (it stays bound for the draws) and replaces its contents.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
        Upload(vertices.data(), vertices.size() * sizeof(Vertex), indices);
    }

private:
    void Upload(const void* vertices, size_t bytes, const std::vector<uint32_t>& indices);

    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

}  // namespace engine
