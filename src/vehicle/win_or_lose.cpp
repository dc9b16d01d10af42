/*
 * Ends the level from a trigger hit: walks from the game singleton to the current level, matches
 * the collider to the player or the opponent, and calls Victory or Lose. Other colliders leave the
 * line armed.
 */
#include "vehicle/win_or_lose.h"

#include "app/g.h"
#include "app/game_loop.h"
#include "app/opponent_level.h"
#include "app/session.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/component_registry.h"

namespace game {

void WinOrLose::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive) return;
    G* root = G::Instance();
    GameLoop* game = root ? root->Game() : nullptr;
    game::Session* session = game ? game->Session() : nullptr;
    Level* level = session ? session->Level() : nullptr;
    // Returning before the flag is cleared lets a later entry still decide.
    if (!level) return;
    // A racer's colliders may sit on parts of its model: the racer is the collider's
    // object or the one holding its rigid body.
    const engine::GameObject* part = other.gameObject();
    const engine::Rigidbody* body = other.attachedRigidbody();
    const engine::GameObject* owner = body ? body->gameObject() : part;
    auto belongsTo = [&](const engine::GameObject* racer) { return racer && (part == racer || owner == racer); };
    if (belongsTo(level->Player())) {
        // Cleared before the call, so the car's remaining colliders or a second racer can't decide
        // the level again.
        _isActive = false;
        level->Victory();
        return;
    }
    // Null on a level without an opponent type, where just the player can trigger a result.
    auto* race = dynamic_cast<OpponentLevel*>(level);
    if (race && race->Opponent() && belongsTo(race->Opponent()->gameObject())) {
        _isActive = false;
        race->Lose();
    }
}

void WinOrLose::RegisterFields() {
    engine::ComponentRegistry::Register<WinOrLose>("WinOrLose").Field("_isActive", &WinOrLose::_isActive);
}

}  // namespace game
