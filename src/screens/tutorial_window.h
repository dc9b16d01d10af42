#pragma once
// The hint that appears while the player does nothing: 2 seconds after the race starts,
// then 5 seconds after the last touch. On a tutorial level the game slows to 0.3 while
// the hint shows, so the player has time to read it and act.

#include <optional>

#include "app/level_settings.h"
#include "engine/core/object.h"
#include "ui/parameter_window.h"
#include "vehicle/player_control.h"

namespace game {

class TutorialWindow : public ParameterWindow<PlayerControl*> {
public:
    static void RegisterFields();

    static constexpr float FIRST_DELAY_TIME = 2.0f;
    static constexpr float WAITING_TINE = 5.0f;
    static constexpr float SLOW_MOTION_VALUE = 0.3f;

    engine::Ref<engine::GameObject> _view;

protected:
    void OnShowWith(PlayerControl* player) override;
    void OnHided() override;
    void Update() override;

private:
    engine::Ref<PlayerControl> _input;
    std::optional<LevelData> _level;
    float _timer = 0;
};

}  // namespace game
