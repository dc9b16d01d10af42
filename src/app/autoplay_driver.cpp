#include "app/autoplay_driver.h"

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
// Ground further below the vehicle than this is a pit, not the road going on.
constexpr float kPitDrop = 2.5f;
// The drag held while flying, as a share of the vehicle's longest drag: a shallow climb
// that clears the far edge without losing much speed.
constexpr float kClimbShare = 0.1f;

bool GroundBelow(float x, const engine::Vector3& vehicle) {
    const engine::Vector3 from{x, vehicle.y + 1.5f, vehicle.z};
    return engine::Physics::Raycast(from, {0, -1, 0}, 1.5f + kPitDrop, engine::LayerMask::GetMask("Ground"),
                                    engine::QueryTriggerInteraction::Ignore);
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

bool AutoplayDriver::HazardAhead(const engine::Vector3& position) {
    for (float ahead = kLookFrom; ahead <= kLookTo; ahead += kLookStep) {
        const float x = position.x + ahead;
        if (!GroundBelow(x, position) || MoundAt(x, position)) return true;
    }
    return WallAhead(position);
}

void AutoplayDriver::Drive(const PlayerControl& vehicle, AutoplayHand& hand) {
    const bool fly = vehicle.gameActive && (HazardAhead(vehicle.transform().position()) || vehicle.inGround);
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
