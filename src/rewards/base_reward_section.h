#pragma once
// The reusable "watch an advertisement or skip" block of every reward screen: a reward
// button and a skip button that appears only after a delay. It reports SKIP, FAIL or
// NEED_REWARD to the callback its window installs.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "rewards/reward_button.h"
#include "rewards/reward_result.h"
#include "rewards/skip_button.h"

namespace engine {
template <class T>
class ComponentRegistration;
}  // namespace engine

namespace game {

// What templates set on a BaseRewardSection. Its copy constructor copies all of it at
// once and none of the running state.
struct BaseRewardSectionFields {
    float _delayForShowingSkipButton = 3;
    engine::Ref<SkipButton> _skipButton;
};

class BaseRewardSection : public engine::Component, public BaseRewardSectionFields {
public:
    BaseRewardSection() = default;
    BaseRewardSection(const BaseRewardSection& other)
        : engine::Component(other), BaseRewardSectionFields(other) {}
    ~BaseRewardSection() override = default;

    // The section's reward button (the authored one of the concrete section).
    virtual RewardButton* GetRewardButton() const = 0;

    void SetCallback(RewardResult callback) { _resultCallback = std::move(callback); }
    void SetPlacement(std::string name);
    // Starts the reward button and the skip button's delay.
    void Begin();
    void ShowSkipButtonAfterTime();
    void HideRewardButton();
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }

    // The fields every reward section type has in templates.
    template <class T>
    static engine::ComponentRegistration<T>& RegisterSharedFields(engine::ComponentRegistration<T>& registration) {
        return registration.Field("_delayForShowingSkipButton", &BaseRewardSection::_delayForShowingSkipButton)
            .Field("_skipButton", &BaseRewardSection::_skipButton);
    }

protected:
    void Awake() override;

private:
    engine::Routine SkipButtonDelayRoutine();
    void RewardButtonCallback(bool rewarded);
    void OnClickSkipButton();
    void Report(EnumRewardResult result);

    engine::RoutineHandle _skipButtonShowDelay;
    RewardResult _resultCallback;
};

}  // namespace game
