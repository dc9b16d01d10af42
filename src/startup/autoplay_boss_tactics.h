#pragma once
// How the expert bot fights the boss helicopter, as a player would from what the screen
// shows: while the helicopter charges its death ray (its warning over it), the bot climbs
// steeply into it to ram it; the rest of the fight it drives the track as in a race.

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
};

}  // namespace game
