#include "vehicle/wall_stop.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "util/sweep_bounds.h"

namespace game {
namespace {

using engine::Vector3;

// The hull may ride over steps this high; it keeps the lowest ray off the road it drives on.
constexpr float kStepHeight = 0.1f;
// A face whose normal points up less than this is a wall (the track's slopes, at most 45
// degrees, point up by 0.7 or more).
constexpr float kWallNormalUp = 0.5f;
// Room left between the hull and a wall it stops at, so it stays in touch without sinking in.
constexpr float kSkin = 0.01f;

// A face is only a wall where it stands free: where ground lies right in front of it (the
// end of a block under its neighbour, at a joint of the road, or one the vehicle sank a
// little into on a slope), the face is buried and the vehicle drives on.
constexpr float kFrontProbe = 0.02f;
constexpr float kBuriedCheckHeight = 10;

bool Exposed(const engine::RaycastHit& face, uint32_t ground) {
    const Vector3 front = face.point + face.normal * kFrontProbe;
    return !engine::Physics::Raycast(front + Vector3{0, kBuriedCheckHeight, 0}, {0, -1, 0}, kBuriedCheckHeight, ground,
                                     engine::QueryTriggerInteraction::Ignore);
}

// How far the box with these half extents reaches from its centre along a unit direction
// in its own frame.
float Reach(const Vector3& halfExtents, const Vector3& localDirection) {
    return std::abs(localDirection.x) * halfExtents.x + std::abs(localDirection.y) * halfExtents.y +
           std::abs(localDirection.z) * halfExtents.z;
}

}  // namespace

void WallStop::Attach(engine::GameObject& vehicle) {
    hull_ = nullptr;
    vehicle_ = &vehicle;
    for (engine::BoxCollider* box : vehicle.GetComponentsInChildren<engine::BoxCollider>()) {
        if (!box->isTrigger()) {
            hull_ = box;
            return;
        }
    }
}

Vector3 WallStop::Limit(const Vector3& to) const {
    if (!hull_ || !vehicle_) return to;
    const Vector3 from = vehicle_->transform().position();
    const Vector3 move = to - from;
    const float distance = glm::length(move);
    if (distance <= 0) return to;
    const Vector3 direction = move / distance;

    const engine::Transform& hull = hull_->transform();
    const Vector3 halfExtents = hull_->size() * hull.lossyScale() * 0.5f;
    // How far the hull's face reaches from its centre along the move.
    const float reach = Reach(halfExtents, hull.InverseTransformDirection(direction));
    const Vector3 centre = hull.TransformPoint(hull_->center());
    const Vector3 up = hull.up();
    const float rise = std::max(0.0f, halfExtents.y - kStepHeight);
    const uint32_t ground = engine::LayerMask::GetMask("Ground");

    // A sphere as high as the rays span, swept as far as they reach, tells first whether
    // any ground is in their way at all; mostly none is, and one query is cheaper than three.
    // Cheaper still: where no ground's bounds reach into the box around the sweep (the car
    // on a flat road, a plane in the air), the sphere can meet nothing.
    engine::RaycastHit near;
    const float radius = std::min({rise, halfExtents.x, halfExtents.z});
    if (!SphereSweepMayHit(centre, radius, direction, reach + distance, ground, engine::QueryTriggerInteraction::Ignore) ||
        !engine::Physics::SphereCast(centre, radius, direction, near, reach + distance, ground,
                                     engine::QueryTriggerInteraction::Ignore)) {
        return to;
    }

    // Rays through the hull's bottom (a step up), middle and top, for the faces' own
    // normals (a sphere's are rough on meshes); a ray whose first hit is ground a car can
    // climb meets no wall.
    std::optional<engine::RaycastHit> wall;
    for (const float height : {-rise, 0.0f, rise}) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(centre + up * height, direction, hit, reach + distance, ground,
                                      engine::QueryTriggerInteraction::Ignore)) {
            continue;
        }
        if (hit.normal.y >= kWallNormalUp || glm::dot(hit.normal, direction) >= 0 || !Exposed(hit, ground)) continue;
        if (!wall || hit.distance < wall->distance) wall = hit;
    }
    if (!wall) return to;
    const float travel = std::clamp(wall->distance - reach - kSkin, 0.0f, distance);
    const Vector3 along = direction - glm::dot(direction, wall->normal) * wall->normal;
    return from + direction * travel + along * (distance - travel);
}

}  // namespace game
