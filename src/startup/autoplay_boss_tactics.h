#pragma once
// How the expert bot fights the boss helicopter, as a player would from what the screen
// shows: while the helicopter charges its death ray (its warning over it), the bot climbs
// steeply into it to ram it; while a bullet-hell rocket comes at the vehicle's height, it
// gets out of its way (a drill dives deeper, a car climbs over it, a plane dives under
// one that comes at or above it and climbs over one below); the rest of the fight it
// drives the track as in a race.

#include <optional>

#include "engine/core/math.h"
#include "startup/autoplay_hand.h"

namespace game {

class HelicopterComponent;
class PlayerControl;

class BossTactics {
public:
    // Drives this frame when the fight asks for it; false leaves the frame to the race
    // driver.
    bool Drive(const PlayerControl& vehicle, AutoplayHand& hand);

private:
    static const HelicopterComponent* RunningBoss();
    // The height, above the vehicle, at which the nearest rocket of the bullet hell will
    // reach it soon, and when; none when no rocket will come near it.
    struct Threat {
        float heightAbove = 0;
        float arrivesAt = 0;
    };
    static std::optional<Threat> IncomingRocket(const HelicopterComponent& boss, const PlayerControl& vehicle,
                                                const engine::Vector3& velocity);
    // Holds the drag at share of the vehicle's longest drag (up when positive).
    static void Hold(const PlayerControl& vehicle, AutoplayHand& hand, float share);

    // The drag of the dodge under way and the game time until which it is held.
    float dodgeShare_ = 0;
    float dodgeUntil_ = 0;
    // Where the vehicle was last frame, and when.
    std::optional<engine::Vector3> lastSeen_;
    float lastSeenAt_ = 0;
};

}  // namespace game
