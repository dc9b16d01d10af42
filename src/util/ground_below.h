#pragma once
// The ground straight below the vehicle. The race camera, the vehicle and the bot each
// look below it every frame, from a little above it to their own depths: one cast from
// the highest start to the deepest end answers them all. Each answer is the one
// Physics::Raycast straight down (ignoring triggers) gives, kept for the rest of the
// frame while no collider joins or leaves the world; the track's ground is static, so
// nothing else changes it within a frame. (The answers may differ from a cast's own in
// the last bits of the hit's height, as the cast started elsewhere.)

#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace game {

// The one cast starts at least this far above the point and ends at least this deep
// below it: as high as the bot's look and as deep as the camera's.
inline constexpr float kSharedGroundRise = 1.5f;
inline constexpr float kSharedGroundDepth = 60.0f;

// Physics::Raycast from `rise` above `at` straight down to `depth` below it, against
// layerMask, ignoring triggers; the hit's distance is from that start.
bool RaycastDownFrom(const engine::Vector3& at, float rise, float depth, uint32_t layerMask, engine::RaycastHit& hit);

}  // namespace game
