/*
 * Keeps the list of enabled blob shadows and works out where each one's disc lies. Place scans the
 * mesh renderers on every call and stores nothing, so its result follows the current positions and
 * fields. The test uses bounding boxes, not triangles, so a sloping mesh counts as flat at its
 * highest point.
 */
#include "engine/render/blob_shadow.h"

#include "engine/core/game_object.h"
#include "engine/render/internal/enabled_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/templates/component_registry.h"

namespace engine {

const std::vector<BlobShadow*>& BlobShadow::all() { return EnabledList<BlobShadow>::Items(); }

void BlobShadow::OnEnable() { EnabledList<BlobShadow>::Add(this); }
void BlobShadow::OnDisable() { EnabledList<BlobShadow>::Remove(this); }

std::optional<ShadowPlacement> BlobShadow::Place() const {
    const Vector3 position = transform().position();
    std::optional<float> ground;
    for (MeshRenderer* receiver : MeshRenderer::all()) {
        if (!receiver->receiveShadows || receiver->gameObject() == gameObject()) continue;
        // The object's own parts (a car's wheels) are no ground for it.
        if (receiver->transform().IsChildOf(transform())) continue;
        const Aabb box = receiver->bounds();
        // The position must be over the box in x and z, and a box whose top is above the position
        // is skipped, so height below is never negative.
        if (box.empty() || position.x < box.min.x || position.x > box.max.x || position.z < box.min.z ||
            position.z > box.max.z || box.max.y > position.y) {
            continue;
        }
        if (!ground || box.max.y > *ground) ground = box.max.y;
    }
    if (!ground) return std::nullopt;
    const float height = position.y - *ground;
    if (height > maxHeight) return std::nullopt;
    // A small lift keeps the disc above the surface it lies on.
    return ShadowPlacement{{position.x, *ground + 0.02f, position.z}, radius, opacity * (1.0f - height / maxHeight)};
}

void BlobShadow::RegisterFields() {
    ComponentRegistry::Register<BlobShadow>("BlobShadow")
        .Field("radius", &BlobShadow::radius)
        .Field("opacity", &BlobShadow::opacity)
        .Field("maxHeight", &BlobShadow::maxHeight);
}

}  // namespace engine
