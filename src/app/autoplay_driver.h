#pragma once
// How the bot drives the player's vehicle: it looks at the track ahead (the ground below
// the way, the walls in front) and drags as a player would. Before a gap it drags up to
// take off and holds the plane a little above the ground it left; once solid ground lies
// ahead again it lets go, so the plane noses down and lands as a car. A wall too high to
// drive up (the far side of a pit it fell into) is flown over the same way. Dig mounds
// are driven into: the vehicle drills through them by itself, and with the pointer free
// it comes out as a car.

#include "app/autoplay_hand.h"
#include "engine/core/math.h"

namespace game {

class PlayerControl;

class AutoplayDriver {
public:
    // One frame of driving with hand; lets go of the pointer while the vehicle is not
    // racing.
    void Drive(const PlayerControl& vehicle, AutoplayHand& hand);

private:
    enum class Need { Drive, TakeOff, Fly };

    Need Look(const PlayerControl& vehicle) const;
    // Drags from the press point by share (-1..1) of the vehicle's longest drag.
    static void Drag(const PlayerControl& vehicle, AutoplayHand& hand, float share);
    static void LetGo(AutoplayHand& hand);

    float cruiseHeight_ = 0;  // where the plane holds itself, world y
};

}  // namespace game
