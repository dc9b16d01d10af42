#include "app/autoplay_driver.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/window/screen.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// Distances ahead of the vehicle where the bot looks for ground, world units.
constexpr float kLookAhead[] = {2.5f, 4.5f, 6.5f, 8.5f};
// Ground further below the vehicle than this is a pit, not the road going on.
constexpr float kPitDrop = 2.5f;
// How high above the ground it left the plane is held.
constexpr float kCruiseClimb = 2.5f;
// How far ahead a wall is too close to drive on.
constexpr float kWallDistance = 3.0f;

engine::LayerMask GroundMask() { return engine::LayerMask::GetMask("Ground"); }

// Whether ground lies under the point x ahead, within kPitDrop below the vehicle.
bool GroundAt(const engine::Vector3& vehicle, float ahead) {
    const engine::Vector3 from{vehicle.x + ahead, vehicle.y + 1.5f, vehicle.z};
    return engine::Physics::Raycast(from, {0, -1, 0}, 1.5f + kPitDrop, GroundMask(),
                                    engine::QueryTriggerInteraction::Ignore);
}

// Whether solid ground rises steeply right in front of the vehicle.
bool WallAhead(const engine::Vector3& vehicle) {
    const engine::Vector3 low{vehicle.x, vehicle.y + 0.2f, vehicle.z};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(low, {1, 0, 0}, hit, kWallDistance, GroundMask(),
                                  engine::QueryTriggerInteraction::Ignore)) {
        return false;
    }
    // A slope a car can climb turns its face up; a wall faces the vehicle.
    return hit.normal.y < 0.5f;
}

}  // namespace

void AutoplayDriver::Drive(const PlayerControl& vehicle, AutoplayHand& hand) {
    if (!vehicle.gameActive) {
        LetGo(hand);
        return;
    }
    const engine::Vector3 position = vehicle.transform().position();
    switch (Look(vehicle)) {
        case Need::TakeOff:
            cruiseHeight_ = position.y + kCruiseClimb;
            Drag(vehicle, hand, 0.6f);
            break;
        case Need::Fly:
            // Climb to the cruise height and hold it; never point down while held, or
            // touching ground would dig in instead of landing.
            Drag(vehicle, hand, std::clamp((cruiseHeight_ - position.y) / kCruiseClimb, 0.15f, 0.6f));
            break;
        case Need::Drive:
            LetGo(hand);
            break;
    }
}

AutoplayDriver::Need AutoplayDriver::Look(const PlayerControl& vehicle) const {
    const engine::Vector3 position = vehicle.transform().position();
    bool gap = false;
    for (float ahead : kLookAhead) gap = gap || !GroundAt(position, ahead);
    const bool wall = WallAhead(position);
    if (vehicle.Type() == PlayerControl::VehicleType::PLANE) {
        // Keep flying while a gap or a wall is still ahead, or the ground is not yet
        // under the plane.
        return gap || wall || !GroundAt(position, 0) ? Need::Fly : Need::Drive;
    }
    if (vehicle.Type() == PlayerControl::VehicleType::CAR && (gap || wall)) return Need::TakeOff;
    return Need::Drive;
}

void AutoplayDriver::Drag(const PlayerControl& vehicle, AutoplayHand& hand, float share) {
    const engine::Vector2 press{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.4f};
    if (!hand.held()) {
        hand.Press(press);
        return;
    }
    const engine::Vector2 target{press.x, press.y + share * vehicle._maxDirectionMagnitude};
    if (target.y != hand.position().y) hand.MoveTo(target);
}

void AutoplayDriver::LetGo(AutoplayHand& hand) {
    if (hand.held()) hand.Release();
}

}  // namespace game
