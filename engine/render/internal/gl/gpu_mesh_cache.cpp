/*
 * Keeps one GPU copy per mesh, found by the mesh's address and checked through a weak handle that
 * does not keep the mesh alive. A lookup uploads on a miss; before a batch is drawn, the instance
 * attributes are aimed at its slice of the shared instance buffer. Attributes 0 to 2 advance per
 * vertex and 3 to 7 per instance. Uploading, releasing and destruction all call GL, so they need
 * the context current.
 */
#include "engine/render/internal/gl/gpu_mesh_cache.h"

#include <cstdint>
#include <vector>

#include "engine/render/internal/gl/buffer_offset.h"

namespace engine {
namespace {

struct PackedVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
};

// A 4x4 matrix takes four attribute locations, one per column: 3, 4, 5 and 6. The tint follows at
// 7.
constexpr GLuint kFirstModelColumn = 3;
constexpr GLuint kTintAttribute = 7;

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [key, entry] : entries_) Release(entry.gpu);
}

GpuMesh GpuMeshCache::Upload(const MeshData& mesh) {
    std::vector<PackedVertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Normals and colours may be fewer than positions; the vertices left over get an upward
        // normal and the default colour.
        vertices[i] = {mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : Vector3{0, 1, 0},
                       i < mesh.colors.size() ? mesh.colors[i] : Color{}};
    }
    GpuMesh gpu;
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), BufferOffset(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), BufferOffset(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), BufferOffset(offsetof(PackedVertex, color)));
    // Divisor 1 advances these once per instance. Their pointers depend on the batch, so
    // BindInstances must set them before a draw.
    for (GLuint attribute = kFirstModelColumn; attribute <= kTintAttribute; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glGenBuffers(1, &gpu.indexBuffer);
    // This binding is stored in the vertex array, so binding the array later brings the indices
    // along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return gpu;
}

void GpuMeshCache::Release(GpuMesh& mesh) {
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    glDeleteVertexArrays(1, &mesh.vertexArray);
    mesh = {};
}

const GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const MeshData>& mesh) {
    auto found = entries_.find(mesh.get());
    // A mesh that died can leave its address to a new one; the weak handle tells them apart.
    if (found != entries_.end() && found->second.source.lock() == mesh) return found->second.gpu;
    if (found != entries_.end()) {
        Release(found->second.gpu);
        entries_.erase(found);
    }
    // References into an unordered_map survive rehashing, so the returned one holds until its
    // entry is erased by Collect or replaced.
    auto& entry = entries_[mesh.get()];
    entry.source = mesh;
    entry.gpu = Upload(*mesh);
    return entry.gpu;
}

void GpuMeshCache::BindInstances(const GpuMesh& mesh, size_t firstInstance) const {
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // GL 3.3 and ES 3.0 draws have no base instance, so the start goes into the pointers: instance
    // 5 begins 5 * sizeof(InstanceData) bytes in.
    const size_t base = firstInstance * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kFirstModelColumn + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              BufferOffset(base + offsetof(InstanceData, model) + column * sizeof(Vector4)));
    }
    glVertexAttribPointer(kTintAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          BufferOffset(base + offsetof(InstanceData, tint)));
}

void GpuMeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Release(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
