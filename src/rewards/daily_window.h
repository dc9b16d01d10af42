#pragma once
// The daily calendar: one cell per day in three rows, today's cell lit, days received
// marked; the reward section grants today's item (multiplied by the advertisement's
// power when the item allows it) and the coins fly into the counter.

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rewards/daily_reward.h"
#include "rewards/daily_reward_view.h"
#include "rewards/reward_result.h"
#include "rewards/timer_reward_buttons_section.h"
#include "ui/parameter_window.h"

namespace game {

// What templates set on a DailyWindow. Its copy constructor copies all of it at once.
struct DailyWindowFields {
    engine::Ref<TimerRewardButtonsSection> _rewardSection;
    engine::Ref<engine::GameObject> _viewPrefab;  // carries a DailyRewardView
    engine::Ref<engine::GameObject> _title;
    engine::Ref<engine::Text> _status;  // says when nothing is due today
    engine::Ref<engine::RectTransform> _row1;
    engine::Ref<engine::RectTransform> _row2;
    engine::Ref<engine::RectTransform> _row3;
    bool _isCoinsReward = true;
};

class DailyWindow : public ParameterWindow<DailyReward*>, public DailyWindowFields {
public:
    static void RegisterFields();

    DailyWindow() = default;
    DailyWindow(const DailyWindow& other) : ParameterWindow(other), DailyWindowFields(other) {}

    bool PlaysWindowSounds() const override { return true; }

    // std::out_of_range naming "result" for a value outside EnumRewardResult.
    void OnRewardSectionResult(EnumRewardResult result);

    DailyRewardView* TodayReward() const { return _todayReward.Get(); }
    int PowerAmount() const { return _powerAmount; }

protected:
    void OnShowWith(DailyReward* dailyReward) override;

private:
    void FillGrid();
    void TakeReward();
    engine::Routine PreCloseRoutine();

    DailyReward* _dailyReward = nullptr;
    engine::Ref<DailyRewardView> _todayReward;
    bool _canPowerAmount = false;
    bool _rewardDue = false;
    int _powerAmount = 1;
    bool _closing = false;
};

}  // namespace game
