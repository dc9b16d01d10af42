#pragma once
// What the bots find of the track in the vehicle's lane: the ground's top or a dig
// mound's top straight below a point, a wall straight ahead. Each answer is a point on
// the track, so a bot that plays from the screen can ask whether the camera shows it.

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace game {

// Ground whose top lies further below the road the vehicle last drove on than this is a
// pit, not the road going on.
inline constexpr float kPitDrop = 2.5f;

// The top of the ground straight below from, if there is any within depth.
std::optional<engine::Vector3> GroundBelow(const engine::Vector3& from, float depth);
// The same below the vehicle at `at`, from rise above it to depth below it: the camera and
// the vehicle look there too, and one cast answers all of them.
std::optional<engine::Vector3> GroundBelowVehicle(const engine::Vector3& at, float rise, float depth);

// Whether GroundBelow finds ground below points along a line at one height and depth,
// asked point by point. The track's flat ground is made of unturned boxes: once a cast
// comes down on such a box's top, every point above the inside of that top has ground
// within reach of it, and needs no cast of its own. The tops found are kept from frame to
// frame with util/ground_below.h's KnownFlatTops (the road under the vehicle stays the
// same box for many frames).
class GroundAlong {
public:
    GroundAlong(float y, float z, float depth);
    bool Below(float x);

private:
    void KeepSpanOf(const engine::Bounds& top);

    float y_;
    float z_;
    float depth_;
    uint32_t mask_;
    float flatFrom_ = 0;  // the inside of the last flat top found, along x
    float flatTo_ = -1;
};
// The top of a dig mound straight below from, if there is one within depth.
std::optional<engine::Vector3> MoundBelow(const engine::Vector3& from, float depth);
// Whether a dig mound may lie in the box from low to high; if not, MoundBelow finds none
// from a point in it to a depth that stays in it.
bool MoundMayLieIn(const engine::Vector3& low, const engine::Vector3& high);
// Where solid ground rises steeply within reach straight ahead (+x) of from.
std::optional<engine::Vector3> WallAhead(const engine::Vector3& from, float reach);
// The nearest thing within reach straight ahead (+x) of from, in a lane `radius` wide
// each side, that hurts the vehicle on touch: a damaging volume (the spikes, a traffic
// car, a stone, a container), a mine or a bomb. Breakable and knocked objects, coins
// and storms are no danger to drive through.
std::optional<engine::Vector3> DangerAhead(const engine::Vector3& from, float reach, float radius);

}  // namespace game
