#pragma once
// How a bot profile drives the player's vehicle: one frame at a time, with only the hand
// a player has (AutoplayHand), so whatever a bot does a person could do too.

#include "startup/autoplay_hand.h"

namespace game {

class PlayerControl;

class BotDriver {
public:
    virtual ~BotDriver() = default;
    // One frame of driving; lets go of whatever the hand holds while the vehicle is not
    // racing.
    virtual void Drive(const PlayerControl& vehicle, AutoplayHand& hand) = 0;
};

}  // namespace game
