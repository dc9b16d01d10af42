/*
 * Holds the two time rewards in one shared Rewards object and hands out the live reward, or its
 * placeholder while there is none. Load fills both live slots and Reset empties them. A reference
 * obtained earlier does not follow the change, so callers should ask again after either.
 */
#include "rewards/time_rewards.h"

#include <memory>

#include "app/g.h"
#include "config/configs.h"
#include "engine/core/errors.h"
#include "rewards/daily_reward.h"
#include "rewards/null_time_reward.h"
#include "rewards/offline_reward.h"

namespace game {

namespace {

struct Rewards {
    NullTimeReward offlinePlaceholder;
    NullTimeReward dailyPlaceholder;
    std::unique_ptr<OfflineReward> offline;
    std::unique_ptr<DailyReward> daily;
};

// Built on first use, so it does not depend on the initialisation order of other statics.
Rewards& TheRewards() {
    static Rewards rewards;
    return rewards;
}

template <class T>
std::shared_ptr<T> FindConfig(const char* strid) {
    G* root = G::Instance();
    std::shared_ptr<T> config = root && root->GetConfigs() ? root->GetConfigs()->Find<T>(strid) : nullptr;
    if (!config) throw engine::NullReferenceException("Not found config for offline reward.");
    return config;
}

}  // namespace

ITimeReward& TimeRewards::Offline() {
    Rewards& rewards = TheRewards();
    // The cast gives both branches the common type ITimeReward, which the conditional needs to
    // yield a reference.
    return rewards.offline ? static_cast<ITimeReward&>(*rewards.offline) : rewards.offlinePlaceholder;
}

ITimeReward& TimeRewards::Daily() {
    Rewards& rewards = TheRewards();
    return rewards.daily ? static_cast<ITimeReward&>(*rewards.daily) : rewards.dailyPlaceholder;
}

DailyReward* TimeRewards::LiveDaily() { return TheRewards().daily.get(); }

engine::Routine TimeRewards::Load() {
    // Both configs are looked up before either reward is made, so a missing one throws without
    // leaving only half of the pair loaded.
    auto offlineConfig = FindConfig<ConfOfflineReward>("@time_rewards/offline_reward");
    auto dailyConfig = FindConfig<ConfDailyReward>("@time_rewards/daily_reward");
    Rewards& rewards = TheRewards();
    rewards.offline = std::make_unique<OfflineReward>(std::move(offlineConfig));
    rewards.daily = std::make_unique<DailyReward>(std::move(dailyConfig));
    co_await engine::NextFrame{};
}

void TimeRewards::Reset() {
    Rewards& rewards = TheRewards();
    rewards.offline.reset();
    rewards.daily.reset();
}

}  // namespace game
