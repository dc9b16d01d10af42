#include "services/null_ads_sdk.h"

#include "services/ads.h"
#include "util/log.h"

namespace game {

void NullAdsSDK::Init(std::function<void()> callback) {
    if (callback) callback();
}

void NullAdsSDK::ShowReward() {
    // A copy: the handler may ask for the next video and so replace the pending one.
    if (const Ads::RewardFunc reward = Ads::GetReward) reward();
    Log::Debug("NullAdsSDK.ShowReward");
}

}  // namespace game
