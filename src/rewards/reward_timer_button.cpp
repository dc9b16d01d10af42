/*
 * Runs the falling multiplier on top of RewardButton's wait. Begin resets the multiplier and hides
 * the ring and label; OnRewardLoaded, called when the wait ends, starts PowerReduceRoutine, which
 * shows them and lowers power_ to _minimumPower. Begin and OnDisable stop the wait as well as the
 * countdown.
 */
#include "rewards/reward_timer_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "rewards/set_object_active.h"
#include "util/format.h"
#include "util/tween.h"

namespace game {

void RewardTimerButton::Init() {
    if (_power) _textColour = _power->color();
}

void RewardTimerButton::Begin() {
    // A second Begin (after a failed video) starts the count again; the first countdown
    // must not keep lowering the same multiplier.
    StopAllRoutines();
    RewardButton::Begin();
    // Setting this after the base Begin is early enough, because the wait takes at least one frame
    // before the countdown reads it.
    power_ = _maximumPower;
    // std::clamp needs an upper bound not below the lower one, hence the inner max. With a maximum
    // of 5, a minimum of 0 becomes 1 and a minimum of 9 becomes 5, which leaves nothing to count
    // down.
    _minimumPower = std::clamp(_minimumPower, 1, std::max(1, _maximumPower));
    SetTimerFill(0);
    SetObjectActive(_timer.Get(), false);
    SetObjectActive(_power.Get(), false);
}

void RewardTimerButton::OnRewardLoaded() { StartRoutine(PowerReduceRoutine()); }

void RewardTimerButton::OnDisable() { StopAllRoutines(); }

void RewardTimerButton::WritePower() {
    if (_power) _power->SetText(Format("x{0}", power_));
}

void RewardTimerButton::SetTimerFill(float amount) {
    if (_timer) _timer->SetFillAmount(amount);
}

engine::Routine RewardTimerButton::PowerReduceRoutine() {
    WritePower();
    if (_power) _power->SetColor(_timerLoadColour);
    SetObjectActive(_power.Get(), true);
    SetTimerFill(0);
    if (_timer) _timer->SetColor(_timerLoadColour);
    SetObjectActive(_timer.Get(), true);
    co_await engine::Seconds{0.33f};
    // From 5 down to 2 this runs three fills of one second. The multiplier drops only after its
    // fill completes, so Power matches the label during a fill.
    while (power_ > _minimumPower) {
        WritePower();
        const float from = _timer ? _timer->fillAmount() : 0.0f;
        co_await RunTween(1.0f, [this, from](float t) { SetTimerFill(from + (1.0f - from) * t); });
        SetTimerFill(0);
        --power_;
    }
    WritePower();
    if (_power) _power->SetColor(_textColour);
    if (_timer) _timer->SetColor(_textColour);
    co_await engine::NextFrame{};
}

void RewardTimerButton::RegisterFields() {
    auto button = engine::ComponentRegistry::Register<RewardTimerButton>("RewardTimerButton");
    RegisterSharedFields(button)
        .Field("_timer", &RewardTimerButton::_timer)
        .Field("_power", &RewardTimerButton::_power)
        .Field("_maximumPower", &RewardTimerButton::_maximumPower)
        .Field("_minimumPower", &RewardTimerButton::_minimumPower)
        .Field("_timerLoadColour", &RewardTimerButton::_timerLoadColour);
}

}  // namespace game
