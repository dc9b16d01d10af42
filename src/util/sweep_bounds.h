#pragma once
// A quick look before a sphere sweep: the world's bounds of its colliders (a little larger
// than their shapes) against the box that holds the whole sweep. Most sweeps of the game
// pass through open air, and this look costs a fraction of the sweep.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace game {

// The box that holds a sphere swept from origin along the unit direction for distance.
engine::Bounds SweptSphereBounds(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                                 float distance);

// Whether a sphere swept from origin along the unit direction for distance may meet a
// collider on these layers; false means Physics::SphereCast of it finds none.
bool SphereSweepMayHit(const engine::Vector3& origin, float radius, const engine::Vector3& direction, float distance,
                       uint32_t layerMask, engine::QueryTriggerInteraction triggers);

}  // namespace game
