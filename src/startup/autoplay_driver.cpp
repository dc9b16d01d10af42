#include "startup/autoplay_driver.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/window/screen.h"
#include "startup/track_probes.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// Where the bot looks, in world units along the track from the vehicle: a little behind
// (so it lets go only once past) to a little ahead (so it takes off in time).
constexpr float kLookFrom = -1.0f;
constexpr float kLookTo = 3.0f;
constexpr float kLookStep = 0.5f;
// How far below the vehicle the bot looks for the road: deeper than any climb it makes.
constexpr float kProbeDepth = 60.0f;
// It probes for the ground from a little above the vehicle, so ground rising ahead is
// found too, and for mounds from higher still, down to a little below it.
constexpr float kGroundProbeRise = 1.5f;
constexpr float kMoundProbeRise = 6.0f;
constexpr float kMoundProbeLength = 8.0f;
// Its look for a wall runs just above the road under the vehicle.
constexpr float kWallProbeRise = 0.2f;
// The drag held while flying, as a share of the vehicle's longest drag: a shallow climb
// that clears the far edge without losing much speed.
constexpr float kClimbShare = 0.1f;
// Over a danger on the road it hops: a steeper climb from a little before it until just
// past it, its look running along the road (not at the vehicle's height, which passes
// over the danger) from a little behind the vehicle.
constexpr float kHopShare = 0.45f;
constexpr float kDangerLookBehind = 2.5f;
constexpr float kDangerLookAhead = 9.0f;
constexpr float kDangerLookRise = 0.5f;
constexpr float kDangerLane = 0.6f;

// The top of the ground below the vehicle, if there is any within depth below it.
std::optional<engine::Vector3> RoadBelow(const engine::Vector3& vehicle, float depth) {
    return GroundBelowVehicle(vehicle, kGroundProbeRise, std::max(depth, 0.0f));
}

}  // namespace

bool AutoplayDriver::HazardAhead(const engine::Vector3& position) const {
    // Only as deep as a pit starts: any ground found is the road going on.
    const float pit = *roadTop_ - kPitDrop;
    GroundAlong ground(position.y + kGroundProbeRise, position.z, std::max(position.y - pit, 0.0f) + kGroundProbeRise);
    // One look at the whole stretch tells whether a mound may be there at all.
    const float moundTop = position.y + kMoundProbeRise;
    const bool moundNear = MoundMayLieIn({position.x + kLookFrom, moundTop - kMoundProbeLength, position.z},
                                         {position.x + kLookTo, moundTop, position.z});
    for (float ahead = kLookFrom; ahead <= kLookTo; ahead += kLookStep) {
        const float x = position.x + ahead;
        if (!ground.Below(x) || (moundNear && MoundBelow({x, moundTop, position.z}, kMoundProbeLength))) {
            return true;
        }
    }
    return WallAhead(position + engine::Vector3{0, kWallProbeRise, 0}, kLookTo).has_value();
}

bool AutoplayDriver::DangerNear(const engine::Vector3& position) const {
    const engine::Vector3 from{position.x - kDangerLookBehind, *roadTop_ + kDangerLookRise, position.z};
    return DangerAhead(from, kDangerLookBehind + kDangerLookAhead, kDangerLane).has_value();
}

void AutoplayDriver::Drive(const PlayerControl& vehicle, AutoplayHand& hand) {
    if (boss_.Drive(vehicle, hand)) return;
    const engine::Vector3 position = vehicle.transform().position();
    // The bot flies only while it holds the drag: let go, the vehicle is on the road or
    // coming down to it, and the ground below it is the road.
    if (!roadTop_ || !hand.held()) {
        if (const auto ground = RoadBelow(position, kProbeDepth)) roadTop_ = ground->y;
    }
    if (!roadTop_) return;
    const bool hop = vehicle.gameActive && DangerNear(position);
    const bool fly = hop || (vehicle.gameActive && (HazardAhead(position) || vehicle.inGround));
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
    const float climb = hop ? kHopShare : kClimbShare;
    const float share = ++heldFrames_ == 2 ? -climb : climb;
    const engine::Vector2 target{press.x, press.y + share * vehicle._maxDirectionMagnitude};
    if (target.y != hand.position().y) hand.MoveTo(target);
}

}  // namespace game
