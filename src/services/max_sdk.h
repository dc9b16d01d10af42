#pragma once
// The wrapper of the first mediation service. The service's SDK is not part of the game,
// so the wrapper makes no service calls and never has an advertisement ready; what it
// keeps is the service's callbacks and their load-retry rule: after a failed load the
// same load is tried again in 2, 4, 8, 16, 32 and then every 64 seconds, timed on the
// service root; a successful load starts the count again.

#include <memory>
#include <string>

#include "services/ads_sdk.h"
#include "services/service_keys.h"

namespace game {

class MaxSDK final : public IAdsSDK {
public:
    explicit MaxSDK(AdUnits units = AdUnitsFromSettings()) : units_(std::move(units)) {}
    MaxSDK(const MaxSDK&) = delete;
    MaxSDK& operator=(const MaxSDK&) = delete;

    std::string BannerUnit() const override { return units_.banner; }
    std::string InterstitialUnit() const override { return units_.interstitial; }
    std::string RewardUnit() const override { return units_.reward; }
    std::string SdkKey() const override { return units_.mediationKey; }
    void Init(std::function<void()> callback) override;
    bool HasRewardVideo() override { return false; }
    bool HasInterstitialVideo() override { return false; }
    void ShowBanner() override {}
    void HideBanner() {}
    void ShowInterstitial() override {}
    void ShowReward() override {}

    void InitializeBannerAds() {}
    void InitializeInterstitialAds() {}
    void InitializeRewardedAds() {}
    // Counted, so that a retry can be seen to happen.
    void LoadInterstitial() { ++interstitialLoads_; }
    void LoadRewardedAd() { ++rewardedLoads_; }

    // The service's callbacks.
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string&, int) {}
    void OnRewardedAdClickedEvent(const std::string&) {}
    void OnRewardedAdDismissedEvent(const std::string&) {}

    int interRetryAttempt() const { return _interRetryAttempt; }
    int rewardRetryAttempt() const { return _rewardRetryAttempt; }
    int interstitialLoads() const { return interstitialLoads_; }
    int rewardedLoads() const { return rewardedLoads_; }

    // 2^min(6, attempt) seconds.
    static float RetryDelay(int attempt);

private:
    // Calls load on this wrapper after delay seconds of game time, on the service root.
    void ScheduleRetry(float delay, void (MaxSDK::*load)());

    AdUnits units_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // retries outlived by the wrapper are dropped
    int _interRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
    int interstitialLoads_ = 0;
    int rewardedLoads_ = 0;
};

}  // namespace game
