#include "startup/track_probes.h"

#include <algorithm>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

// A slope a car can climb turns its face up; a wall faces the vehicle.
constexpr float kWallNormalUp = 0.5f;

std::optional<engine::Vector3> FirstHit(const engine::Vector3& from, const engine::Vector3& direction, float length,
                                        const char* layer, engine::QueryTriggerInteraction triggers) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, direction, hit, std::max(length, 0.0f), engine::LayerMask::GetMask(layer),
                                  triggers)) {
        return std::nullopt;
    }
    return hit.point;
}

}  // namespace

std::optional<engine::Vector3> GroundBelow(const engine::Vector3& from, float depth) {
    return FirstHit(from, {0, -1, 0}, depth, "Ground", engine::QueryTriggerInteraction::Ignore);
}

std::optional<engine::Vector3> MoundBelow(const engine::Vector3& from, float depth) {
    return FirstHit(from, {0, -1, 0}, depth, "Water", engine::QueryTriggerInteraction::Collide);
}

std::optional<engine::Vector3> WallAhead(const engine::Vector3& from, float reach) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, {1, 0, 0}, hit, reach, engine::LayerMask::GetMask("Ground"),
                                  engine::QueryTriggerInteraction::Ignore) ||
        hit.normal.y >= kWallNormalUp) {
        return std::nullopt;
    }
    return hit.point;
}

}  // namespace game
