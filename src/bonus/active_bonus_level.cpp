/*
 * Watches one enemy each frame and calls set2 on the vehicle's control when its hit points reach
 * zero or below.
 */
#include "bonus/active_bonus_level.h"

#include "bonus/bonus_layers.h"
#include "bonus/control.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "loot/enemy_info.h"
#include "util/game_object_extensions.h"

namespace game {

void ActiveBonusLevel::Start() {
    // A control set in the template wins over the level's player.
    if (control) return;
    if (engine::GameObject* player = FindLevelPlayer(transform())) control = player->GetComponent<Control>();
}

void ActiveBonusLevel::Update() {
    if (done || !enemy || !control) return;
    if (enemy->gameObject()->layer() != BONUS_ENEMY_LAYER || enemy->hp > 0) return;
    // Keeps later frames, where hp is still spent, from calling set2 again.
    done = true;
    control->set2();
}

void ActiveBonusLevel::RegisterFields() {
    engine::ComponentRegistry::Register<ActiveBonusLevel>("ActiveBonusLevel")
        .Field("enemy", &ActiveBonusLevel::enemy)
        .Field("control", &ActiveBonusLevel::control);
}

}  // namespace game
