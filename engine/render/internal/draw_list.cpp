/*
 * Turns the enabled renderers, shadows and effects into the lists that one camera draws. Meshes
 * are filtered by layer, alpha and view, split into opaque and see-through, sorted by distance and
 * packed into batches, each a range in one shared instance array. Shadows and effects are filtered
 * here by layer alone and become triangles in two separate blocks. The collectors only append, so
 * the lists are cleared before they run.
 */
#include "engine/render/internal/draw_list.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/game_object.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

// Bit n of the mask stands for layer n: a mask of 5 shows layers 0 and 2.
bool OnLayerOf(const Camera& camera, const Component& component) {
    return (camera.cullingMask >> static_cast<uint32_t>(component.gameObject()->layer())) & 1u;
}

// The six planes of the view, each as (normal, offset) with the inside positive.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& viewProjection) {
    // glm stores columns, so the transpose makes m[i] a row of the matrix. The clip rule -w <= x
    // <= w then reads as row 3 plus row 0 and row 3 minus row 0 both being at least zero, and
    // likewise for y and z. The planes are not normalised, which is enough for a test of sign.
    const Matrix4 m = glm::transpose(viewProjection);
    return {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
}

bool Intersects(const std::array<Vector4, 6>& planes, const Aabb& box) {
    const Vector3 centre = box.center();
    const Vector3 extents = box.extents();
    for (const auto& plane : planes) {
        const Vector3 normal{plane};
        // How far the box reaches from its centre along the normal. With normal (1, 0, 0), offset
        // 0, centre x -3 and extent 2 the sum is -1, so the box lies wholly outside. A box that
        // passes all six planes may still miss the view near a corner, which costs a draw but
        // loses nothing visible.
        const float reach = glm::dot(extents, glm::abs(normal));
        if (glm::dot(normal, centre) + plane.w + reach < 0) return false;
    }
    return true;
}

// Points at the renderer's mesh handle instead of copying it, so the handle must stay in place
// until AddBatches has copied it into a batch.
struct Candidate {
    MeshRenderer* renderer;
    const std::shared_ptr<const MeshData>* mesh;
    Matrix4 model;
    float distance;
};

void AddBatches(const std::vector<Candidate>& candidates, bool transparent, DrawList& list) {
    // Opaque renderers are grouped by mesh wherever they come; see-through ones keep
    // their far-to-near order and only neighbours share a batch.
    std::map<std::pair<const MeshData*, bool>, size_t> opaqueGroups;
    std::vector<std::vector<const Candidate*>> groups;
    for (const auto& c : candidates) {
        if (transparent) {
            const bool joinsLast = !groups.empty() && groups.back().front()->mesh->get() == c.mesh->get() &&
                                   groups.back().front()->renderer->lit == c.renderer->lit;
            if (joinsLast) groups.back().push_back(&c);
            else groups.push_back({&c});
            continue;
        }
        // The current group count is the index a new group will get, and is ignored when the key
        // exists. Sorted meshes A, B, A give two opaque groups, A with two members and B with one;
        // the see-through branch would make three. The lit flag is in the key because a batch
        // carries just one.
        auto [it, added] = opaqueGroups.try_emplace({c.mesh->get(), c.renderer->lit}, groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(&c);
    }
    for (const auto& group : groups) {
        // The instance count is read before this group is appended, so it marks where the group
        // starts: after batches of 3 and 2, the next begins at 5.
        MeshBatch batch{*group.front()->mesh, group.front()->renderer->lit, transparent, list.instances.size(),
                        group.size()};
        for (const Candidate* c : group) list.instances.push_back({c->model, c->renderer->color});
        list.batches.push_back(std::move(batch));
    }
}

void CollectMeshes(const Camera& camera, const Matrix4& viewProjection, DrawList& list) {
    const auto planes = FrustumPlanes(viewProjection);
    const Vector3 eye = camera.transform().position();
    std::vector<Candidate> opaque, transparent;
    for (MeshRenderer* renderer : MeshRenderer::all()) {
        if (!OnLayerOf(camera, *renderer) || renderer->color.a <= 0) continue;
        const auto& mesh = renderer->sharedMesh();
        if (!mesh || mesh->indices.empty()) continue;
        const Matrix4 model = renderer->transform().localToWorldMatrix();
        const Aabb box = renderer->localBounds().Transformed(model);
        if (!Intersects(planes, box)) continue;
        // One distance, to the centre of the world-space box, orders the whole mesh.
        Candidate candidate{renderer, &mesh, model, glm::length(box.center() - eye)};
        (renderer->color.a < 1 ? transparent : opaque).push_back(candidate);
    }
    // Opaque ones near to far, so hidden surfaces fail the depth test before they are
    // shaded; see-through ones far to near, so each blends over what lies behind it.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance > b.distance; });
    AddBatches(opaque, false, list);
    AddBatches(transparent, true, list);
}

void CollectShadows(const Camera& camera, DrawList& list) {
    std::vector<Billboard> discs;
    for (BlobShadow* shadow : BlobShadow::all()) {
        if (!OnLayerOf(camera, *shadow)) continue;
        if (auto placed = shadow->Place()) {
            discs.push_back({placed->position, placed->radius * 2.0f, {0, 0, 0, placed->alpha}});
        }
    }
    // Flat on the ground: the squares span x and z.
    AppendBillboards(list.shadows, discs, {1, 0, 0}, {0, 0, 1});
}

// Lines, trails and particles go into one block in that order, with no sorting by distance between
// them. Ribbons turn towards the eye's position, while particles share the camera's right and up
// axes.
void CollectEffects(const Camera& camera, DrawList& list) {
    const Transform& view = camera.transform();
    const Vector3 eye = view.position();
    for (LineRenderer* line : LineRenderer::all()) {
        if (OnLayerOf(camera, *line)) AppendRibbon(list.effects, line->RibbonPoints(), eye, line->loop);
    }
    for (TrailRenderer* trail : TrailRenderer::all()) {
        if (OnLayerOf(camera, *trail)) AppendRibbon(list.effects, trail->RibbonPoints(), eye);
    }
    for (ParticleSystem* system : ParticleSystem::all()) {
        if (OnLayerOf(camera, *system)) AppendBillboards(list.effects, system->Billboards(), view.right(), view.up());
    }
}

}  // namespace

void BuildDrawList(const Camera& camera, DrawList& list) {
    list.instances.clear();
    list.batches.clear();
    list.shadows.Clear();
    list.effects.Clear();
    // Projection times view takes world space to clip space, so the planes come out in world
    // space, like the boxes tested against them.
    CollectMeshes(camera, camera.projectionMatrix() * camera.worldToCameraMatrix(), list);
    CollectShadows(camera, list);
    CollectEffects(camera, list);
}

}  // namespace engine
