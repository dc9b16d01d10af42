#pragma once
// The screen after a won level: the coins of the level, the level-reward bar and the
// reward section. While an item is being earned the bar fills first (and may grant the
// item); then the section offers its skip button, which doubles the level's coin tally,
// banks it into the inventory (saved at once) and builds the next level.

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "rewards/level_reward_section.h"
#include "rewards/reward_result.h"
#include "rewards/timer_reward_buttons_section.h"
#include "ui/localized_text.h"
#include "ui/parameterless_window.h"

namespace game {

class WinWindow : public ParameterlessWindow {
public:
    static void RegisterFields();

    // std::out_of_range naming "result" for a value outside EnumRewardResult.
    void OnRewardSectionResult(EnumRewardResult result);

    static constexpr const char* kLevelRewardsAlias = "@level_rewards/level_reward";
    static constexpr const char* RACE_SUBTITLE = "WinSubtitle";
    static constexpr const char* BOSS_SUBTITLE = "BossWinSubtitle";

    engine::Ref<LevelRewardSection> _levelRewardSection;
    engine::Ref<TimerRewardButtonsSection> _rewardButtonsSection;
    // Shown in the bar's place when no item is being earned.
    engine::Ref<engine::GameObject> _decoration;
    engine::Ref<engine::Text> _counter;
    // Says how the level was won: first across the line, or the boss brought down.
    engine::Ref<LocalizedText> _subtitle;

protected:
    void OnInit() override;
    void OnShowed() override;

private:
    engine::Routine PrePlayRoutine();
    // Offers the way on once the level-reward bar is done.
    engine::Routine ActionAfterCondition(std::function<bool()> predicate);
    void BeginRewardButtons();
    void WriteCounter(int coins);
    // The level's coins go into the inventory and the game is saved: a won level keeps
    // its coins even if the game is closed on the next screen.
    static void BankLevelCoins(int coins);
};

}  // namespace game
