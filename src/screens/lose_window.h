#pragma once
// The screen after a lost level: only the skip button is offered; skipping builds the
// same level again.

#include "engine/core/object.h"
#include "rewards/reward_buttons_section.h"
#include "rewards/reward_result.h"
#include "ui/parameterless_window.h"

namespace game {

class LoseWindow : public ParameterlessWindow {
public:
    static void RegisterFields();

    void OnRewardSectionResult(EnumRewardResult result);

    engine::Ref<RewardButtonsSection> _rewardButtonsSection;

protected:
    void OnInit() override;
    void OnShowed() override;
};

}  // namespace game
