#pragma once
// The coins earned while away: the amount, a skip that takes it once and an
// advertisement that multiplies it; the coins fly into the counter.

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "rewards/reward_result.h"
#include "rewards/timer_reward_buttons_section.h"
#include "ui/parameter_window.h"

namespace game {

// What templates set on an OfflineWindow. Its copy constructor copies all of it at once.
struct OfflineWindowFields {
    engine::Ref<TimerRewardButtonsSection> _rewardButtons;
    engine::Ref<engine::Text> _coinsEarn;
};

class OfflineWindow : public ParameterWindow<int>, public OfflineWindowFields {
public:
    static void RegisterFields();

    OfflineWindow() = default;
    OfflineWindow(const OfflineWindow& other) : ParameterWindow(other), OfflineWindowFields(other) {}

    bool PlaysWindowSounds() const override { return true; }

    // std::out_of_range naming "result" for a value outside EnumRewardResult.
    void OnRewardSectionResult(EnumRewardResult result);
    void AddCoins(int multiplier);

    int BonusAmount() const { return _bonusAmount; }

protected:
    void OnInit() override;
    void OnShowWith(int amount) override;

private:
    engine::Routine PreCloseRoutine();

    int _bonusAmount = 0;
    bool _closing = false;
};

}  // namespace game
