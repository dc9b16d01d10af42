/*
 * Keeps a renderer's mesh and bounds in step with its public shape fields. Changing a field does
 * nothing at first: the next sharedMesh() compares the fields with built_, the copy taken at the
 * last build, and calls Rebuild on a difference. localBounds() and bounds() go through
 * sharedMesh(), so they match the mesh that would be drawn. SetMesh bypasses generation and marks
 * its mesh as already built.
 */
#include "engine/render/mesh_renderer.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

const std::vector<MeshRenderer*>& MeshRenderer::all() { return EnabledList<MeshRenderer>::Items(); }

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }

// built_ must say Custom as well as shape, or the next sharedMesh() would see a difference and
// Rebuild would drop the mesh just set.
void MeshRenderer::SetMesh(std::shared_ptr<const MeshData> mesh) {
    shape = MeshShape::Custom;
    mesh_ = std::move(mesh);
    built_ = ShapeParameters{};
    built_.shape = MeshShape::Custom;
    hasBuilt_ = true;
    localBounds_ = mesh_ ? Aabb::Of(mesh_->positions) : Aabb{};
}

// For Custom the other fields are not compared, so editing radius or size leaves a mesh from
// SetMesh in place.
bool MeshRenderer::BuiltFromCurrentFields() const {
    // Compared field by field: copying a tube's path every frame would cost more.
    return hasBuilt_ && built_.shape == shape &&
           (shape == MeshShape::Custom ||
            (built_.size == size && built_.radius == radius && built_.height == height &&
             built_.segments == segments && built_.insideOut == insideOut && built_.path == path));
}

void MeshRenderer::Rebuild() {
    // Recorded before the attempt, so fields that fail to build count as built and the error is
    // not raised and logged again on each call.
    built_ = ShapeParameters{shape, size, radius, height, segments, path, insideOut};
    hasBuilt_ = true;
    mesh_.reset();
    localBounds_ = Aabb{};
    try {
        mesh_ = SharedShapeMesh(built_);
        localBounds_ = Aabb::Of(mesh_->positions);
    } catch (const std::invalid_argument& error) {
        const std::string owner = gameObject() ? gameObject()->name() : std::string("(no object)");
        LogError("MeshRenderer on '" + owner + "' draws nothing: " + error.what());
    }
}

const std::shared_ptr<const MeshData>& MeshRenderer::sharedMesh() {
    if (!BuiltFromCurrentFields()) Rebuild();
    return mesh_;
}

const Aabb& MeshRenderer::localBounds() {
    // Called for its side effect: it refreshes localBounds_ if a field has changed.
    sharedMesh();
    return localBounds_;
}

Aabb MeshRenderer::bounds() { return localBounds().Transformed(transform().localToWorldMatrix()); }

void MeshRenderer::RegisterFields() {
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
        .Field("shape", &MeshRenderer::shape)
        .Field("size", &MeshRenderer::size)
        .Field("radius", &MeshRenderer::radius)
        .Field("height", &MeshRenderer::height)
        .Field("segments", &MeshRenderer::segments)
        .Field("path", &MeshRenderer::path)
        .Field("insideOut", &MeshRenderer::insideOut)
        .Field("color", &MeshRenderer::color)
        .Field("lit", &MeshRenderer::lit)
        .Field("receiveShadows", &MeshRenderer::receiveShadows);
}

}  // namespace engine
