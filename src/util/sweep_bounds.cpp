/*
 * Wraps a sphere sweep in one axis-aligned box and asks the physics world whether any collider's
 * bounds overlap it.
 */
#include "util/sweep_bounds.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace game {

engine::Bounds SweptSphereBounds(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                                 float distance) {
    // A little room for rounding: the box must hold the sweep, never cut it.
    constexpr float kRoundingRoom = 1e-3f;
    // A negative distance counts as 0, which leaves the box around the start sphere.
    const engine::Vector3 end = origin + direction * std::max(distance, 0.0f);
    const engine::Vector3 room{radius + kRoundingRoom};
    engine::Bounds box;
    // Taking min and max per axis keeps the corners in order for a backward sweep: origin x 5,
    // direction x -1, distance 3 and radius 1 span x from 0.999 to 6.001.
    box.SetMinMax(glm::min(origin, end) - room, glm::max(origin, end) + room);
    return box;
}

bool SphereSweepMayHit(const engine::Vector3& origin, float radius, const engine::Vector3& direction, float distance,
                       uint32_t layerMask, engine::QueryTriggerInteraction triggers) {
    return engine::Physics::AnyBoundsOverlap(SweptSphereBounds(origin, radius, direction, distance), layerMask, triggers);
}

}  // namespace game
