#pragma once
// The level-reward block of the win screen: the bar of the item being earned. A win fills
// it by a random share; a full bar opens the item-reward window, whose answer adds the
// item to the inventory (taken) or hides the block (refused). IsWorking is true from the
// start of the fill until all of that is over.

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "rewards/level_reward_filler.h"
#include "rewards/level_reward_progression.h"
#include "rewards/reward_result.h"

namespace game {

class ItemRewardWindow;

class LevelRewardSection : public engine::Component {
public:
    static void RegisterFields();

    LevelRewardSection() = default;
    // A copy starts with no progression and finds its bar again.
    LevelRewardSection(const LevelRewardSection& other) : engine::Component(other) {}

    void Init(std::string_view alias);
    bool HasReward() const { return _progression && _progression->HasReward(); }
    void ChangeProgress(bool canCompletedProgress);
    void OnRewardWindowResult(RewardStatus result);
    void ApplyRewardItem();
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    bool IsWorking() const { return _isWorking; }
    void SetIsWorking(bool working) { _isWorking = working; }

    LevelRewardProgression* Progression() const { return _progression.get(); }
    LevelRewardFiller* Filler() const { return _filler.Get(); }

protected:
    void Awake() override;

private:
    void OnFillerFinishedFilling();

    std::unique_ptr<LevelRewardProgression> _progression;
    engine::Ref<LevelRewardFiller> _filler;
    engine::Ref<ItemRewardWindow> _rewardWindow;
    bool _isWorking = false;
};

}  // namespace game
