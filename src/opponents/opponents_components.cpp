/*
 * Gathers the registration of six component types into one call, which hands over to each type's
 * own RegisterFields; a component type added to this group needs its line here too.
 */
#include "opponents/opponents_components.h"

#include "opponents/enemy_controller.h"
#include "opponents/enemy_want_kill.h"
#include "opponents/helicopter_bombs.h"
#include "opponents/nickname_generator.h"
#include "opponents/police.h"
#include "opponents/race_leader_presenter.h"

namespace game {

void RegisterOpponentComponents() {
    Police::RegisterFields();
    NicknameGenerator::RegisterFields();
    RaceLeaderPresenter::RegisterFields();
    EnemyController::RegisterFields();
    EnemyWantKill::RegisterFields();
    HelicopterBombs::RegisterFields();
}

}  // namespace game
