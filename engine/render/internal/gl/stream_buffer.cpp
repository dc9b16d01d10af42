/*
 * Records the vertex layout once in a vertex array, so that each refill needs only binds and two
 * buffer uploads.
 */
#include "engine/render/internal/gl/stream_buffer.h"

#include "engine/render/internal/gl/buffer_offset.h"

namespace engine {

StreamBuffer::StreamBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        // The pointer captures the buffer bound to GL_ARRAY_BUFFER at this moment, so vertices_
        // has to be bound first.
        glVertexAttribPointer(attribute.location, attribute.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(vertexSize), BufferOffset(attribute.offset));
    }
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    // The index buffer's binding belongs to the vertex array, so it is left bound until the array
    // itself is unbound.
    glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void StreamBuffer::Upload(const void* vertices, size_t bytes, const std::vector<uint32_t>& indices) {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STREAM_DRAW);
    // No index buffer bind is needed here: binding the vertex array brought it back.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
}

}  // namespace engine
