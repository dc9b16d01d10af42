#pragma once
// The wrapper of the second mediation service. Its SDK is not part of the game either:
// no service calls, never an advertisement ready.

#include <string>

#include "services/ads_sdk.h"
#include "services/service_keys.h"

namespace game {

class MoPubSDK final : public IAdsSDK {
public:
    static constexpr float REQUEST_DELAY = 3.0f;  // seconds

    explicit MoPubSDK(AdUnits units = AdUnitsFromSettings()) : units_(std::move(units)) {}

    std::string BannerUnit() const override { return units_.banner; }
    std::string InterstitialUnit() const override { return units_.interstitial; }
    std::string RewardUnit() const override { return units_.reward; }
    std::string SdkKey() const override { return units_.mediationKey; }
    void Init(std::function<void()> callback) override;
    bool HasRewardVideo() override { return false; }
    bool HasInterstitialVideo() override { return false; }
    void ShowBanner() override {}
    void ShowInterstitial() override {}
    void ShowReward() override {}
    void RequestBanner() {}
    void DestroyBanner() {}

    // Whether ads are removed, as the facade stores it.
    bool OnRemoveAdsStateChangedEvent() const;

private:
    AdUnits units_;
};

}  // namespace game
