#pragma once
// How a won level brings the player closer to a free item: the item being earned is drawn
// from the reward items not owned yet, and every win fills its bar by a random share.
// Built anew for every win screen over the saved LevelReward of the player's progress.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "generated/configs.h"
#include "rewards/level_reward.h"

namespace game {

struct RewardItemProgress {
    static constexpr float MaxProgress = 100;

    const ConfLevelRewardItem* Item = nullptr;

    float Progress() const { return _progress; }
    void SetProgress(float progress);  // clamped to 0..MaxProgress
    void AddProgress(float delta) { SetProgress(_progress + delta); }
    bool ProgressIsFull() const { return _progress >= MaxProgress; }

private:
    float _progress = 0;
};

class LevelRewardProgression {
public:
    // GameException "Invalid config: ..." when the alias names no ConfLevelItemRewards.
    LevelRewardProgression(std::string_view alias, LevelReward& saved);

    bool HasReward() const { return _hasReward; }
    const ConfLevelRewardItem* RewardItem() const { return _rewardItemProgress.Item; }
    float Progress() const { return _rewardItemProgress.Progress(); }
    bool ProgressIsFull() const { return _rewardItemProgress.ProgressIsFull(); }

    bool TryGetCurrentRewardItemProgress(RewardItemProgress& item) const;
    bool AllRewardItemsIsPurchased() const;
    bool ItemIsMissingInAllRewards(uint32_t id) const;
    std::vector<uint32_t> GetNotBoughtItems() const;
    void SetRandomItemReward(float startProgress);
    void TryRandomizeNewItem(float startProgress);
    void ResetItemReward() { _saved.ResetItemWithProgress(); }
    const ConfLevelRewardItem* GetConfigFromItemId(uint32_t id) const;
    void ApplyItemToInventory() const;
    // Adds a random gain between the config's bounds, capped so that the bar reaches 100
    // at most (or, without canCompleteProgress, halves the distance left at most); the
    // saved progress follows at once.
    void ChangeProgress(bool canCompleteProgress);

private:
    const std::vector<ConfLevelRewardItem>& Items() const;

    std::shared_ptr<ConfLevelItemRewards> _allRewards;
    LevelReward& _saved;
    bool _hasReward = false;
    RewardItemProgress _rewardItemProgress;
};

}  // namespace game
