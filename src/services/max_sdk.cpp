/*
 * Turns the mediation service's load and display callbacks into retries and facade events. A
 * failed load raises its kind's attempt count and books a delayed reload on the service root,
 * while a successful one clears the count. Interstitials and rewarded videos count separately, so
 * trouble with one does not slow the other.
 */
#include "services/max_sdk.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "services/ads.h"
#include "services/routine_host.h"
#include "util/log.h"

namespace game {
namespace {

// The wrapper may be replaced while a retry waits: the routine holds its life token.
engine::Routine DelayedCall(float delay, std::weak_ptr<bool> alive, std::function<void()> call) {
    co_await engine::Seconds{delay};
    // The call holds a bare pointer to the wrapper, so the token has to be tested after the wait,
    // right before use.
    if (!alive.expired()) call();
}

}  // namespace

void MaxSDK::Init(std::function<void()> callback) {
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    // Last, because the base class invokes the callback at once and the three kinds must be set up
    // by then.
    MediationSDK::Init(std::move(callback));
}

// The cap stops the growth: attempt 3 waits 8 seconds, attempts 6 and 9 both wait 64.
float MaxSDK::RetryDelay(int attempt) { return std::exp2(static_cast<float>(std::min(6, attempt))); }

void MaxSDK::OnInterstitialLoadedEvent(const std::string& /*adUnitId*/) { _interRetryAttempt = 0; }

void MaxSDK::OnInterstitialFailedEvent(const std::string& /*adUnitId*/, int /*errorCode*/) {
    // Raised before the delay is computed, so the first retry waits 2 seconds, not 1.
    ++_interRetryAttempt;
    ScheduleRetry(RetryDelay(_interRetryAttempt), &MaxSDK::LoadInterstitial);
}

void MaxSDK::InterstitialFailedToDisplayEvent(const std::string& /*adUnitId*/, int /*errorCode*/) {
    Ads::OnInterstitialFailedEvent.Raise();
}

// Raises the same event as a failed display, so listeners cannot tell the two apart.
void MaxSDK::OnInterstitialDismissedEvent(const std::string& /*adUnitId*/) { Ads::OnInterstitialFailedEvent.Raise(); }

void MaxSDK::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/) { _rewardRetryAttempt = 0; }

void MaxSDK::OnRewardedAdFailedEvent(const std::string& /*adUnitId*/, int /*errorCode*/) {
    ++_rewardRetryAttempt;
    ScheduleRetry(RetryDelay(_rewardRetryAttempt), &MaxSDK::LoadRewardedAd);
}

void MaxSDK::ScheduleRetry(float delay, void (MaxSDK::*load)()) {
    engine::Component* root = RoutineHost::Get();
    if (!root || !root->isActiveAndEnabled()) {
        // The attempt count stays raised even though this retry is dropped.
        Log::Warn("MaxSDK.ScheduleRetry: no active service root to time the retry on; the load is not retried.");
        return;
    }
    root->StartRoutine(DelayedCall(delay, alive_, [this, load] { (this->*load)(); }));
}

}  // namespace game
