/*
 * Routes two buttons into one result callback. Awake connects the handlers, Begin starts the
 * reward button and the skip delay, and each click or advertisement outcome ends in Report. The
 * section grants nothing itself: it only passes on the result.
 */
#include "rewards/base_reward_section.h"

#include "engine/core/game_object.h"
#include "rewards/set_object_active.h"

namespace game {

void BaseRewardSection::Awake() {
    if (_skipButton) _skipButton->SetHandler([this] { OnClickSkipButton(); });
    if (RewardButton* button = GetRewardButton()) {
        button->SetHandler([this](bool rewarded) { RewardButtonCallback(rewarded); });
    }
}

void BaseRewardSection::SetPlacement(std::string name) {
    if (RewardButton* button = GetRewardButton()) button->SetPlacement(std::move(name));
}

void BaseRewardSection::Begin() {
    if (RewardButton* button = GetRewardButton()) button->Begin();
    ShowSkipButtonAfterTime();
}

void BaseRewardSection::ShowSkipButtonAfterTime() {
    // Cancels a delay still running, so a repeated call restarts the wait: with a 3 s delay, calls
    // at 0 s and 2 s show the button at 5 s, not at 3 s.
    StopRoutine(_skipButtonShowDelay);
    _skipButtonShowDelay = StartRoutine(SkipButtonDelayRoutine());
}

engine::Routine BaseRewardSection::SkipButtonDelayRoutine() {
    if (_skipButton) _skipButton->HideView();
    co_await engine::Seconds{_delayForShowingSkipButton};
    if (_skipButton) _skipButton->ShowView();
}

void BaseRewardSection::HideRewardButton() {
    SetObjectActive(GetRewardButton(), false);
}

void BaseRewardSection::RewardButtonCallback(bool rewarded) {
    Report(rewarded ? EnumRewardResult::NEED_REWARD : EnumRewardResult::FAIL);
}

void BaseRewardSection::OnClickSkipButton() { Report(EnumRewardResult::SKIP); }

void BaseRewardSection::Report(EnumRewardResult result) {
    // Without an installed callback the result is dropped.
    if (_resultCallback) _resultCallback(result);
}

}  // namespace game
