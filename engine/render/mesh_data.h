#pragma once
// Geometry as plain data: what the mesh generators produce, what the renderer uploads and
// what mesh colliders are built from. Triangles are index triples, counter-clockwise
// seen from the front.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // one per position, or empty
    std::vector<Color> colors;     // one per position, or empty (white)
    std::vector<uint32_t> indices;

    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
