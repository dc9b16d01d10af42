#pragma once
// The screen after a won level: the coins of the level and the reward section. The
// level-reward bar is not part of the game yet, so the section starts at once with only
// its skip button; skipping doubles the level's coin tally, banks it into the inventory
// (saved at once) and builds the next level.

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "rewards/reward_result.h"
#include "rewards/timer_reward_buttons_section.h"
#include "ui/parameterless_window.h"

namespace game {

class WinWindow : public ParameterlessWindow {
public:
    static void RegisterFields();

    // std::out_of_range naming "result" for a value outside EnumRewardResult.
    void OnRewardSectionResult(EnumRewardResult result);

    engine::Ref<TimerRewardButtonsSection> _rewardButtonsSection;
    engine::Ref<engine::Text> _counter;

protected:
    void OnInit() override;
    void OnShowed() override;

private:
    engine::Routine PrePlayRoutine();
    void WriteCounter(int coins);
    // The level's coins go into the inventory and the game is saved: a won level keeps
    // its coins even if the game is closed on the next screen.
    static void BankLevelCoins(int coins);
};

}  // namespace game
