#include "startup/autoplay_boss_tactics.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/boss_level.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/window/screen.h"
#include "startup/track_probes.h"
#include "vehicle/helicopter_rocket.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// The climb into the helicopter: the steepest drag the vehicle takes.
constexpr float kRamShare = 1.0f;
// A rocket is dodged when it will pass within this height of the vehicle's middle (its
// reach and the vehicle's half height, with a margin) and reach it within this many
// seconds: soon enough to get out of its way, late enough that the helicopter, which
// follows the vehicle's height, cannot aim the next one at the dodge.
constexpr float kDodgeBand = 1.1f;
constexpr float kDodgeLookSeconds = 0.6f;
constexpr float kPredictionStep = 1.0f / 60;
// The dodge is held until a little after the rocket has gone by.
constexpr float kDodgeHoldAfter = 0.15f;
constexpr float kDodgeShare = 0.8f;
// A plane dives under a rocket only with road this far below it, at most: deeper is a
// pit, whose spikes hurt more than the rocket.
constexpr float kDiveRoomMin = 1.8f;
constexpr float kDiveRoomMax = 4.0f;

// Where a rocket meets a vehicle coming at it: how far above the vehicle's middle, how
// many seconds from now.
struct Meeting {
    float heightAbove = 0;
    float inSeconds = 0;
};

// Follows the rocket's wiggle as it flies and the vehicle on its course; none when the two
// do not meet within seconds.
std::optional<Meeting> MeetingOf(const HelicopterRocket& rocket, engine::Vector3 vehicle, const engine::Vector3& velocity,
                                 float seconds) {
    engine::Vector3 at = rocket.transform().position();
    const float flown = rocket.TimeSinceCreation();
    for (float t = 0; t <= seconds; t += kPredictionStep) {
        if (at.x <= vehicle.x) return Meeting{at.y - vehicle.y, t};
        at += rocket.HeadingAt(flown + t) * rocket._speed * kPredictionStep;
        vehicle += velocity * kPredictionStep;
    }
    return std::nullopt;
}

bool RoomToDive(const engine::Vector3& vehicle) {
    const std::optional<engine::Vector3> road = GroundBelowVehicle(vehicle, 0, kDiveRoomMax);
    return road && vehicle.y - road->y >= kDiveRoomMin;
}

}  // namespace

const HelicopterComponent* BossTactics::RunningBoss() {
    const Session* session = Session::Current();
    const auto* level = session ? dynamic_cast<const BossLevel*>(session->Level()) : nullptr;
    return level ? level->Boss() : nullptr;
}

std::optional<BossTactics::Threat> BossTactics::IncomingRocket(const HelicopterComponent& boss,
                                                               const PlayerControl& vehicle,
                                                               const engine::Vector3& velocity) {
    const engine::Vector3 at = vehicle.transform().position();
    std::optional<Threat> nearest;
    for (const engine::Ref<HelicopterRocket>& flying : boss.RocketsInFlight()) {
        const HelicopterRocket* rocket = flying.Get();
        if (!rocket || !rocket->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 base = rocket->Direction();
        // The bombing pass rains down from overhead; those are the race driver's to hop.
        if (std::abs(base.x) <= std::abs(base.y) || rocket->transform().position().x < at.x) continue;
        const std::optional<Meeting> meeting = MeetingOf(*rocket, at, velocity, kDodgeLookSeconds);
        if (!meeting || std::abs(meeting->heightAbove) > kDodgeBand) continue;
        const float arrivesAt = engine::Time::time() + meeting->inSeconds;
        if (!nearest || arrivesAt < nearest->arrivesAt) nearest = Threat{meeting->heightAbove, arrivesAt};
    }
    return nearest;
}

void BossTactics::Hold(const PlayerControl& vehicle, AutoplayHand& hand, float share) {
    const engine::Vector2 press{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.4f};
    if (!hand.held()) {
        hand.Press(press);
        return;
    }
    const engine::Vector2 target{press.x, press.y + share * vehicle._maxDirectionMagnitude};
    if (target != hand.position()) hand.MoveTo(target);
}

bool BossTactics::Drive(const PlayerControl& vehicle, AutoplayHand& hand) {
    const HelicopterComponent* boss = RunningBoss();
    if (!vehicle.gameActive || !boss) return false;
    // It charges straight over the vehicle: the way up is the way into it.
    if (boss->CanBeDamaged()) {
        Hold(vehicle, hand, kRamShare);
        return true;
    }
    const float now = engine::Time::time();
    // Its course, as the last frame showed it: along the track at its speed at first.
    const engine::Vector3 at = vehicle.transform().position();
    const float frame = now - lastSeenAt_;
    const engine::Vector3 velocity = lastSeen_ && frame > 0 ? (at - *lastSeen_) / frame
                                                            : engine::Vector3{vehicle.speed(), 0, 0};
    lastSeen_ = at;
    lastSeenAt_ = now;
    if (boss->CurrentPhase() == HelicopterComponent::Phase::BulletHell) {
        if (const std::optional<Threat> rocket = IncomingRocket(*boss, vehicle, velocity)) {
            using Form = PlayerControl::VehicleType;
            // A car cannot go down through the road; only a drill in a mound or a plane
            // with room below can get under a rocket.
            const bool under = vehicle.Type() == Form::DRILL ||
                               (vehicle.Type() == Form::PLANE && rocket->heightAbove >= 0 && RoomToDive(at));
            if (now >= dodgeUntil_) dodgeShare_ = under ? -kDodgeShare : kDodgeShare;
            dodgeUntil_ = std::max(dodgeUntil_, rocket->arrivesAt + kDodgeHoldAfter);
        }
    }
    if (now >= dodgeUntil_) return false;
    Hold(vehicle, hand, dodgeShare_);
    return true;
}

}  // namespace game
