#pragma once
// The ground straight below a point, asked for less often than it is looked at.
//
// The race camera, the vehicle and the bot each look below the vehicle every frame, from
// a little above it to their own depths: one cast from the highest start to the deepest
// end answers them all. Each answer is the one Physics::Raycast straight down (ignoring
// triggers) gives, kept for the rest of the frame while no collider joins or leaves the
// world; the track's ground is static, so nothing else changes it within a frame.
//
// The track's flat ground is made of unturned boxes, and the vehicle stays over one for
// many frames: the last few flat tops that casts came down on are kept, each answering
// for as long as its box is still there as it was found (alive, enabled, on its layer,
// unturned, its bounds unchanged), for points above the inside of its top whose column
// down to it holds no other collider's bounds.
//
// Answers may differ from a cast's own in the last bits of the hit's height (the cast
// started elsewhere), and a surface less than kSameTop above a kept top is taken for
// that top. A kept answer still brings the physics up to date with what moved, as the
// cast would have, so the world goes on as it would have.

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {
class Collider;
}

namespace game {

// The one cast starts at least this far above the point and ends at least this deep
// below it: as high as the bot's look and as deep as the camera's.
inline constexpr float kSharedGroundRise = 1.5f;
inline constexpr float kSharedGroundDepth = 60.0f;
// Heights closer than this above a kept flat top count as that top (the world's bounds
// of a collider reach a little beyond its shape).
inline constexpr float kSameTop = 0.05f;

// Physics::Raycast from `rise` above `at` straight down to `depth` below it, against
// layerMask, ignoring triggers; the hit's distance is from that start.
bool RaycastDownFrom(const engine::Vector3& at, float rise, float depth, uint32_t layerMask, engine::RaycastHit& hit);

// The flat tops casts straight down came down on.
class KnownFlatTops {
public:
    // Keeps the box of a hit on the inside of the top of an unturned solid box (looked
    // at from z across the box), and gives its bounds; none for any other hit.
    static std::optional<engine::Bounds> Remember(const engine::RaycastHit& hit, float z);
    // A kept top still there whose inside holds (x, z) and whose height lies strictly
    // between low and high, on a layer of layerMask; its box's bounds in `top`.
    static const engine::Collider* Under(float x, float z, float low, float high, uint32_t layerMask,
                                         engine::Bounds& top);
};

}  // namespace game
