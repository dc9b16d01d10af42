#pragma once
// The wrapper of the first mediation service. Besides what every mediation wrapper is
// (mediation_sdk.h), it keeps the service's callbacks and their load-retry rule: after a
// failed load the same load is tried again in 2, 4, 8, 16, 32 and then every 64 seconds,
// timed on the service root; a successful load starts the count again.

#include <memory>
#include <string>

#include "services/mediation_sdk.h"

namespace game {

class MaxSDK final : public MediationSDK {
public:
    explicit MaxSDK(AdUnits units = AdUnitsFromSettings()) : MediationSDK(std::move(units)) {}
    MaxSDK(const MaxSDK&) = delete;
    MaxSDK& operator=(const MaxSDK&) = delete;

    // Sets up the three kinds, then reports ready.
    void Init(std::function<void()> callback) override;
    void HideBanner() {}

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

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // retries outlived by the wrapper are dropped
    int _interRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
    int interstitialLoads_ = 0;
    int rewardedLoads_ = 0;
};

}  // namespace game
