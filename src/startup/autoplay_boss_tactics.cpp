#include "startup/autoplay_boss_tactics.h"

#include "app/boss_level.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/window/screen.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// The climb into the helicopter: the steepest drag the vehicle takes.
constexpr float kRamShare = 1.0f;

}  // namespace

const HelicopterComponent* BossTactics::RunningBoss() {
    const Session* session = Session::Current();
    const auto* level = session ? dynamic_cast<const BossLevel*>(session->Level()) : nullptr;
    return level ? level->Boss() : nullptr;
}

bool BossTactics::Drive(const PlayerControl& vehicle, AutoplayHand& hand) {
    const HelicopterComponent* boss = RunningBoss();
    if (!vehicle.gameActive || !boss || !boss->CanBeDamaged()) return false;
    // It charges straight over the vehicle: the way up is the way into it.
    const engine::Vector2 press{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.4f};
    if (!hand.held()) {
        hand.Press(press);
        return true;
    }
    const engine::Vector2 target{press.x, press.y + kRamShare * vehicle._maxDirectionMagnitude};
    if (target != hand.position()) hand.MoveTo(target);
    return true;
}

}  // namespace game
