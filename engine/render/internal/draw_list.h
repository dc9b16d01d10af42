#pragma once
// What one camera draws this frame, grouped for the GPU: the visible mesh renderers as
// batches of instances that share a mesh (one instanced draw each), opaque ones first,
// see-through ones after them from far to near; and the effects as one block of
// camera-facing geometry. Built on the CPU, so it is checked without a GPU.

#include <memory>
#include <vector>

#include "engine/render/effect_geometry.h"
#include "engine/render/mesh_data.h"

namespace engine {

class Camera;

// What each drawn copy of a mesh carries.
struct InstanceData {
    Matrix4 model;
    Color tint;
};

struct MeshBatch {
    std::shared_ptr<const MeshData> mesh;
    bool lit = true;
    bool transparent = false;
    size_t firstInstance = 0;
    size_t instanceCount = 0;
};

struct DrawList {
    std::vector<InstanceData> instances;
    std::vector<MeshBatch> batches;
    EffectGeometry shadows;  // blob shadows, drawn over the opaque meshes
    EffectGeometry effects;  // lines, trails and particles, drawn last
};

// Fills list (reusing its storage) with what camera sees.
void BuildDrawList(const Camera& camera, DrawList& list);

}  // namespace engine
