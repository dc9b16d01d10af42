#pragma once
// What the two mediation wrappers share: the build's ad units and mediation key, and no
// advertisements, since the mediation services' SDKs are not part of the game: the
// wrappers make no service calls and report ready at once.

#include <functional>
#include <string>

#include "services/ads_sdk.h"
#include "services/service_keys.h"

namespace game {

class MediationSDK : public IAdsSDK {
public:
    explicit MediationSDK(AdUnits units) : units_(std::move(units)) {}

    std::string BannerUnit() const override { return units_.banner; }
    std::string InterstitialUnit() const override { return units_.interstitial; }
    std::string RewardUnit() const override { return units_.reward; }
    std::string SdkKey() const override { return units_.mediationKey; }
    void Init(std::function<void()> callback) override {
        if (callback) callback();
    }
    bool HasRewardVideo() override { return false; }
    bool HasInterstitialVideo() override { return false; }
    void ShowBanner() override {}
    void ShowInterstitial() override {}
    void ShowReward() override {}

private:
    AdUnits units_;
};

}  // namespace game
