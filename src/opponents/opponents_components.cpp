#include "opponents/opponents_components.h"

#include "opponents/nickname_generator.h"
#include "opponents/police.h"
#include "opponents/race_leader_presenter.h"

namespace game {

void RegisterOpponentComponents() {
    Police::RegisterFields();
    NicknameGenerator::RegisterFields();
    RaceLeaderPresenter::RegisterFields();
}

}  // namespace game
