/*
 * Ties the names used in templates to the level flow's component classes and to the members that
 * templates may fill in. The strings are the link between the two, so renaming one here means
 * changing the templates that use it, while a C++ member can be renamed freely if its string
 * stays.
 */
#include "app/level_components.h"

#include "app/game_loop.h"
#include "app/opponent_level.h"
#include "app/pause_hotkeys.h"
#include "engine/templates/component_registry.h"
#include "opponents/nickname_generator.h"
#include "opponents/police.h"
#include "opponents/race_leader_presenter.h"
#include "vehicle/win_or_lose.h"

namespace game {

void RegisterLevelComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GameLoop>("GameLoop");
    PauseHotkeys::RegisterFields();
    // The shared _player field is listed directly, so a field added to Level::RegisterSharedFields
    // has to be added here as well.
    ComponentRegistry::Register<OpponentLevel>("OpponentLevel")
        .Field("_player", &OpponentLevel::_player)
        .Field("_opponent", &OpponentLevel::_opponent)
        .Field("_finishObject", &OpponentLevel::_finishObject);
    ComponentRegistry::Register<WinOrLose>("WinOrLose").Field("_isActive", &WinOrLose::_isActive);
    ComponentRegistry::Register<Police>("Police")
        .Field("canvas", &Police::canvas)
        .Field("carTrail", &Police::carTrail)
        .Field("planeTrail", &Police::planeTrail)
        .Field("_crater", &Police::_crater)
        .Field("_poof", &Police::_poof)
        .Field("speed", &Police::speed);
    ComponentRegistry::Register<NicknameGenerator>("NicknameGenerator")
        .Field("_background", &NicknameGenerator::_background)
        .Field("_text", &NicknameGenerator::_text)
        .Field("_view", &NicknameGenerator::_view);
    ComponentRegistry::Register<RaceLeaderPresenter>("RaceLeaderPresenter");
}

}  // namespace game
