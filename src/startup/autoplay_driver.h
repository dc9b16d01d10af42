#pragma once
// How the expert bot drives the player's vehicle: it looks at the track just ahead (the
// ground below the way, dig mounds, walls in front) and drags as a player would. A little
// before a gap, a mound or a wall it presses and holds a shallow climb: the car takes off,
// a plane reaching a mound digs in with its nose up and bursts out into flight, and a
// plane that a ceiling holds level is freed by a short touch down. Over a danger on the
// road (a mine, a bomb, a traffic car, a stone, a container) it hops with a steeper
// climb. Once the way ahead is clear it lets go, so the plane noses down and lands as a
// car. It drives through breakable walls and objects, which pay coins.

#include <optional>

#include "engine/core/math.h"
#include "startup/autoplay_boss_tactics.h"
#include "startup/bot_driver.h"

namespace game {

class AutoplayDriver : public BotDriver {
public:
    void Drive(const PlayerControl& vehicle, AutoplayHand& hand) override;

private:
    // Whether a gap, a mound or a wall lies just ahead of (or under) the vehicle.
    bool HazardAhead(const engine::Vector3& position) const;
    // Whether something that hurts stands on the road just ahead of or under the vehicle.
    bool DangerNear(const engine::Vector3& position) const;

    BossTactics boss_;
    int heldFrames_ = 0;
    // The top of the road where the vehicle last drove without the drag held.
    std::optional<float> roadTop_;
};

}  // namespace game
