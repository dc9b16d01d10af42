#include "startup/autoplay_driver.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/window/screen.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// Where the bot looks, in world units along the track from the vehicle: a little behind
// (so it lets go only once past) to a little ahead (so it takes off in time).
constexpr float kLookFrom = -1.0f;
constexpr float kLookTo = 3.0f;
constexpr float kLookStep = 0.5f;
// Ground whose top lies further below the road the vehicle last drove on than this is a
// pit, not the road going on.
constexpr float kPitDrop = 2.5f;
// How far below the vehicle the bot looks for the road: deeper than any climb it makes.
constexpr float kProbeDepth = 60.0f;
// The drag held while flying, as a share of the vehicle's longest drag: a shallow climb
// that clears the far edge without losing much speed.
constexpr float kClimbShare = 0.1f;

// The top of the ground below x, if there is any within depth below the vehicle's
// probe point (a little above the vehicle, so ground rising ahead is found too).
std::optional<float> GroundTopBelow(float x, const engine::Vector3& vehicle, float depth) {
    const engine::Vector3 from{x, vehicle.y + 1.5f, vehicle.z};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, {0, -1, 0}, hit, std::max(depth, 0.0f) + 1.5f,
                                  engine::LayerMask::GetMask("Ground"), engine::QueryTriggerInteraction::Ignore)) {
        return std::nullopt;
    }
    return hit.point.y;
}

bool MoundAt(float x, const engine::Vector3& vehicle) {
    const engine::Vector3 from{x, vehicle.y + 6.0f, vehicle.z};
    return engine::Physics::Raycast(from, {0, -1, 0}, 8.0f, engine::LayerMask::GetMask("Water"),
                                    engine::QueryTriggerInteraction::Collide);
}

// Solid ground rising steeply right in front of the vehicle.
bool WallAhead(const engine::Vector3& vehicle) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({vehicle.x, vehicle.y + 0.2f, vehicle.z}, {1, 0, 0}, hit, kLookTo,
                                  engine::LayerMask::GetMask("Ground"), engine::QueryTriggerInteraction::Ignore)) {
        return false;
    }
    // A slope a car can climb turns its face up; a wall faces the vehicle.
    return hit.normal.y < 0.5f;
}

}  // namespace

bool AutoplayDriver::HazardAhead(const engine::Vector3& position) const {
    for (float ahead = kLookFrom; ahead <= kLookTo; ahead += kLookStep) {
        const float x = position.x + ahead;
        // Only as deep as a pit starts: any ground found is the road going on.
        const float pit = *roadTop_ - kPitDrop;
        if (!GroundTopBelow(x, position, position.y - pit) || MoundAt(x, position)) return true;
    }
    return WallAhead(position);
}

void AutoplayDriver::Drive(const PlayerControl& vehicle, AutoplayHand& hand) {
    const engine::Vector3 position = vehicle.transform().position();
    // The bot flies only while it holds the drag: let go, the vehicle is on the road or
    // coming down to it, and the ground below it is the road.
    if (!roadTop_ || !hand.held()) {
        if (const std::optional<float> top = GroundTopBelow(position.x, position, kProbeDepth)) roadTop_ = *top;
    }
    if (!roadTop_) return;
    const bool fly = vehicle.gameActive && (HazardAhead(position) || vehicle.inGround);
    if (!fly) {
        if (hand.held()) hand.Release();
        return;
    }
    const engine::Vector2 press{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.4f};
    if (!hand.held()) {
        hand.Press(press);
        heldFrames_ = 0;
        return;
    }
    // Up to take off, a touch down once in the air (which frees a plane that a ceiling
    // held level), then up again.
    const float share = ++heldFrames_ == 2 ? -kClimbShare : kClimbShare;
    const engine::Vector2 target{press.x, press.y + share * vehicle._maxDirectionMagnitude};
    if (target.y != hand.position().y) hand.MoveTo(target);
}

}  // namespace game
