#pragma once
// The GPU copies of meshes: one vertex array per MeshData, uploaded on first use and
// released once nobody holds the MeshData any more. Every vertex array also reads
// per-instance placement and tint from the shared instance buffer.

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/render/internal/draw_list.h"

namespace engine {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

class GpuMeshCache {
public:
    explicit GpuMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<const MeshData>& mesh);
    // Points the instance attributes of mesh at instances from firstInstance on.
    void BindInstances(const GpuMesh& mesh, size_t firstInstance) const;
    // Frees the copies of meshes that are gone.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<const MeshData> source;
        GpuMesh gpu;
    };
    static GpuMesh Upload(const MeshData& mesh);
    static void Release(GpuMesh& mesh);

    GLuint instanceBuffer_;
    std::unordered_map<const MeshData*, Entry> entries_;
};

}  // namespace engine
