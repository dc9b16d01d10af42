#pragma once
// A reward button with a falling multiplier: once the video is available it counts down
// from x`_maximumPower` to x`_minimumPower`, one step a second, a ring filling each step,
// so pressing early is worth more. `Power` is read by the window when the result comes.

#include "engine/core/math.h"
#include "rewards/reward_button.h"

namespace game {

class RewardTimerButton : public RewardButton {
public:
    static void RegisterFields();

    RewardTimerButton() = default;
    RewardTimerButton(const RewardTimerButton&) = default;

    void Init() override;
    void Begin() override;
    void OnRewardLoaded() override;

    int Power() const { return power_; }
    int minimumPower() const { return _minimumPower; }

    engine::Ref<engine::Image> _timer;
    engine::Ref<engine::Text> _power;
    int _maximumPower = 5;
    int _minimumPower = 2;
    engine::Color _timerLoadColour{1, 0.85f, 0.2f, 1};

protected:
    void OnDisable() override;

private:
    engine::Routine PowerReduceRoutine();
    void WritePower();
    void SetTimerFill(float amount);

    int power_ = 5;
    engine::Color _textColour{1, 1, 1, 1};
};

}  // namespace game
