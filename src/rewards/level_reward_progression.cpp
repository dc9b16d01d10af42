/*
 * Chooses the item being earned and moves its progress on. The constructor resolves the saved id
 * against the config, drawing a new item where needed, and keeps the result in
 * _rewardItemProgress. ChangeProgress updates that copy and the save together, whereas the drawing
 * methods change the save alone, so the item just earned stays readable until the next progression
 * is built.
 */
#include "rewards/level_reward_progression.h"

#include <algorithm>

#include "app/g.h"
#include "config/configs.h"
#include "engine/core/random.h"
#include "market/inventory.h"
#include "save/save.h"
#include "util/array_extensions.h"

namespace game {

void RewardItemProgress::SetProgress(float progress) { _progress = std::clamp(progress, 0.0f, MaxProgress); }

LevelRewardProgression::LevelRewardProgression(std::string_view alias, LevelReward& saved)
    : _allRewards(G::Instance()->GetConfigs()->Get<ConfLevelItemRewards>(alias)), _saved(saved) {
    RewardItemProgress current;
    const bool found = TryGetCurrentRewardItemProgress(current);
    // A saved progress of 100 means that the item's bar was already completed, so a new item is
    // drawn from 0 if one is still unowned.
    const bool needsNewItem = !found || ItemIsMissingInAllRewards(_saved.ItemId()) || _saved.Progress() >= 100;
    if (needsNewItem && !AllRewardItemsIsPurchased()) SetRandomItemReward(0);
    _hasReward = TryGetCurrentRewardItemProgress(_rewardItemProgress);
}

const std::vector<ConfLevelRewardItem>& LevelRewardProgression::Items() const {
    static const std::vector<ConfLevelRewardItem> none;
    return _allRewards->items ? *_allRewards->items : none;
}

bool LevelRewardProgression::TryGetCurrentRewardItemProgress(RewardItemProgress& item) const {
    // Reset first, so that a failed lookup leaves no item and a progress of 0.
    item = RewardItemProgress{};
    if (!_saved.HaveItem()) return false;
    // A reset stores id 0 and HaveItem still answers true, so it is this lookup that tells whether
    // there is a real item.
    item.Item = GetConfigFromItemId(_saved.ItemId());
    if (!item.Item) return false;
    item.SetProgress(_saved.Progress());
    return true;
}

bool LevelRewardProgression::AllRewardItemsIsPurchased() const {
    const Inventory& inventory = Save::Inventory();
    // An empty list counts as all purchased, which keeps the constructor from drawing out of
    // nothing.
    return std::ranges::all_of(Items(), [&](const ConfLevelRewardItem& reward) {
        return inventory.IsPurchasedItem(reward.item->itemAmount.protoId);
    });
}

bool LevelRewardProgression::ItemIsMissingInAllRewards(uint32_t id) const { return GetConfigFromItemId(id) == nullptr; }

std::vector<uint32_t> LevelRewardProgression::GetNotBoughtItems() const {
    std::vector<uint32_t> ids;
    const Inventory& inventory = Save::Inventory();
    for (const ConfLevelRewardItem& reward : Items()) {
        const uint32_t id = reward.item->itemAmount.protoId;
        if (!inventory.IsPurchasedItem(id)) ids.push_back(id);
    }
    return ids;
}

void LevelRewardProgression::SetRandomItemReward(float startProgress) {
    std::vector<uint32_t> ids = GetNotBoughtItems();
    // Expects at least one unowned item, which the constructor checks beforehand;
    // TryRandomizeNewItem handles the empty case itself.
    _saved.ChangeItemWithProgress(RandomValue(ids), startProgress);
}

void LevelRewardProgression::TryRandomizeNewItem(float startProgress) {
    std::vector<uint32_t> ids = GetNotBoughtItems();
    // The current item is left out only while another remains: with 7 saved, {4, 7, 9} draws 4 or
    // 9, but {7} draws 7 again.
    if (_saved.HaveItem() && ids.size() > 1) std::erase(ids, _saved.ItemId());
    if (ids.empty()) {
        _saved.ResetItemWithProgress();
        return;
    }
    _saved.ChangeItemWithProgress(RandomValue(ids), startProgress);
}

const ConfLevelRewardItem* LevelRewardProgression::GetConfigFromItemId(uint32_t id) const {
    for (const ConfLevelRewardItem& reward : Items()) {
        // The pointer returned leads into the config's own list, which _allRewards keeps alive.
        if (reward.item && reward.item->itemAmount.protoId == id) return &reward;
    }
    return nullptr;
}

void LevelRewardProgression::ApplyItemToInventory() const {
    const ConfLevelRewardItem* reward = RewardItem();
    if (!reward) return;
    Save::Inventory().AddPurchaseItem(reward->item->itemAmount.protoId, reward->item->itemAmount.amount);
}

void LevelRewardProgression::ChangeProgress(bool canCompleteProgress) {
    const float current = Progress();
    const float gain = engine::Random::Range(_allRewards->minProgressPerLevel, _allRewards->maxProgressPerLevel);
    const float left = RewardItemProgress::MaxProgress - current;
    const float cap = canCompleteProgress ? left : left * 0.5f;
    // From 80 with a gain of 30, the bar gets 20 and is full, or gets 10 and stops at 90 when it
    // may not complete.
    _rewardItemProgress.AddProgress(std::clamp(gain, 0.0f, cap));
    _saved.SetProgress(Progress());
}

}  // namespace game
