#pragma once
// Advertising without advertisements: always ready, a rewarded video grants its reward
// at once, interstitials and banners show nothing.

#include "services/ads_sdk.h"

namespace game {

class NullAdsSDK final : public IAdsSDK {
public:
    std::string BannerUnit() const override { return {}; }
    std::string InterstitialUnit() const override { return {}; }
    std::string RewardUnit() const override { return {}; }
    std::string SdkKey() const override { return {}; }
    void Init(std::function<void()> callback) override;
    bool HasRewardVideo() override { return true; }
    bool HasInterstitialVideo() override { return false; }
    void ShowBanner() override {}
    void ShowInterstitial() override {}
    void ShowReward() override;
};

}  // namespace game
