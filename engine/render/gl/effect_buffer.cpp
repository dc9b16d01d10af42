/*
 * Records the layout of effect vertices once in a vertex array, then streams fresh geometry
 * through the same two buffers for each draw. The constructor leaves the attribute pointers and
 * the index buffer binding in the vertex array, so a draw only has to bind it, refill both buffers
 * and issue one indexed call.
 */
#include "engine/render/gl/effect_buffer.h"

#include "engine/render/gl/buffer_offset.h"

namespace engine {

EffectBuffer::EffectBuffer() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), BufferOffset(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), BufferOffset(offsetof(EffectVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), BufferOffset(offsetof(EffectVertex, corner)));
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindVertexArray(0);
}

EffectBuffer::~EffectBuffer() {
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

bool EffectBuffer::Draw(const EffectGeometry& geometry) {
    if (geometry.indices.empty()) return false;
    glBindVertexArray(vertexArray_);
    // The array buffer binding is not part of vertex array state, so it is bound again before the
    // upload; the index buffer came back with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(EffectVertex)),
                 geometry.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint32_t)),
                 geometry.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
    return true;
}

}  // namespace engine
