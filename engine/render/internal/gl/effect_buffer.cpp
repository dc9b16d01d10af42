/*
 * Draws effect geometry as indexed triangles through a stream buffer; empty geometry returns
 * before anything is uploaded.
 */
#include "engine/render/internal/gl/effect_buffer.h"

#include <cstddef>

namespace engine {

// Each entry gives an attribute's location, its component count and its byte offset in the vertex.
EffectBuffer::EffectBuffer()
    : stream_(sizeof(EffectVertex), {{0, 3, offsetof(EffectVertex, position)},
                                     {1, 4, offsetof(EffectVertex, color)},
                                     {2, 2, offsetof(EffectVertex, corner)}}) {}

bool EffectBuffer::Draw(const EffectGeometry& geometry) {
    if (geometry.indices.empty()) return false;
    stream_.Upload(geometry.vertices, geometry.indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
    return true;
}

}  // namespace engine
