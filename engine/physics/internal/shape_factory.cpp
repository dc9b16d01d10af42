/*
 * Turns a collider and the world scale held in its entry into a Bullet shape, with the scale
 * worked into the dimensions or vertices instead of set on the shape. The collider's dynamic type
 * picks the shape, and the entry's offset carries a primitive's scaled centre. Every path leaves
 * some shape, an empty one at the least, so the user pointer can be set at the end without a
 * check.
 */
#include "engine/physics/internal/shape_factory.h"

#include <glm/common.hpp>

#include "engine/physics/collider.h"

namespace engine {
namespace {

// Bullet's length runs between the centres of the two caps: radius 0.5 and half segment 0.5 give
// length 1 and a full height of 2.
std::unique_ptr<btCollisionShape> CapsuleShape(const CapsuleCollider& capsule, const Vector3& scale) {
    const float radius = capsule.ScaledRadius(scale);
    const float length = 2.0f * capsule.ScaledHalfSegment(scale);
    switch (capsule.direction()) {
        case CapsuleCollider::Axis::X: return std::make_unique<btCapsuleShapeX>(radius, length);
        case CapsuleCollider::Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, length);
        case CapsuleCollider::Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, length);
}

void BuildMesh(ColliderEntry& entry, const MeshCollider& meshCollider, bool asHull) {
    const MeshData* mesh = meshCollider.sharedMesh().get();
    const Vector3 scale = entry.scale;
    if (!mesh || mesh->triangleCount() == 0) {
        entry.shape = std::make_unique<btEmptyShape>();
        return;
    }
    if (asHull || meshCollider.convex()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // False puts off the bounds, which are then worked out once for all points.
        for (const Vector3& p : mesh->positions) hull->addPoint(ToBullet(p * scale), false);
        hull->recalcLocalAabb();
        // No margin: the hull is the shape itself, so overlaps start and end exactly.
        hull->setMargin(0);
        entry.shape = std::move(hull);
        return;
    }
    // The mesh shape only points at these triangles, so the entry owns them for as long as the
    // shape lives.
    entry.triangles = std::make_unique<btTriangleMesh>();
    const auto& at = mesh->positions;
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        entry.triangles->addTriangle(ToBullet(at[mesh->indices[i]] * scale), ToBullet(at[mesh->indices[i + 1]] * scale),
                                     ToBullet(at[mesh->indices[i + 2]] * scale));
    }
    entry.shape = std::make_unique<btBvhTriangleMeshShape>(entry.triangles.get(), true);
}

}  // namespace

void BuildShape(ColliderEntry& entry, bool asHull) {
    // The shape goes first, as an old mesh shape still points into the triangles.
    entry.shape.reset();
    entry.triangles.reset();
    entry.offset.setIdentity();
    const Vector3& scale = entry.scale;
    // Extents drop the sign of a mirrored scale but the centre keeps it: at scale -3, size 2 gives
    // half extent 3 and centre 1 lands at -3.
    const Vector3 size = glm::abs(scale);
    const Collider* collider = entry.collider;
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        entry.shape = std::make_unique<btBoxShape>(ToBullet(box->size() * 0.5f * size));
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
        entry.shape = std::make_unique<btSphereShape>(sphere->ScaledRadius(scale));
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
        entry.shape = CapsuleShape(*capsule, scale);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
        BuildMesh(entry, *mesh, asHull);
    } else {
        entry.shape = std::make_unique<btEmptyShape>();
    }
    if (const auto* primitive = dynamic_cast<const PrimitiveCollider*>(collider)) {
        entry.offset.setOrigin(ToBullet(primitive->center() * scale));
    }
    entry.shape->setUserPointer(&entry);
}

}  // namespace engine
