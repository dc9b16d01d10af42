#pragma once
// The advertising facade. It always installs the null implementation: a rewarded video
// is always ready and grants its reward at once, interstitials and banners show nothing.
// Once the player has removed ads (the "ads_removed" preference), nothing is shown and
// no reward handler is called.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "services/ads_sdk.h"

namespace game {

class Ads {
public:
    using RewardFunc = std::function<void()>;
    using FailFunc = std::function<void()>;
    using CloseFunk = std::function<void()>;

    static constexpr const char* ADS_REMOVED = "ads_removed";
    static constexpr const char* SAVED_START_GAME_TIME = "savedStartGameTime";

    // The pending rewarded video's handlers, called by the implementation.
    static inline RewardFunc GetReward;
    static inline FailFunc GetFail;
    static inline CloseFunk GetClose;
    static inline bool InterIsDisabled = true;
    static inline bool IsInitialized = false;  // kept for callers; the facade uses its own flag

    static inline engine::Event<> _onRemoveAdsStateChanged;
    // Raised by an implementation when an interstitial failed to show or was dismissed.
    static inline engine::Event<> OnInterstitialFailedEvent;

    // Start-up: LoadSDK.
    static void Init();
    // Installs a new NullAdsSDK and initialises it.
    static void LoadSDK();
    static void OnSdkInitialized();
    static bool Initialized() { return _isInitialized; }

    // Reads "ads_removed", writing 0 first on a fresh install.
    static bool AdsIsRemoved();
    // Writes 1 or 0 and raises _onRemoveAdsStateChanged.
    static void SetAdsIsRemoved(bool removed);

    static bool HasRewardVideo();
    static bool HasInterstitialVideo();
    static void ShowBanner();
    // placement ("win", "lose") names the spot for the caller; it is not passed on.
    static void ShowInterstitial(const std::string& placement);
    // Keeps reward and fail as the pending handlers, then shows the video when ads may
    // be shown. placement and closed are accepted and not used.
    static void ShowReward(const std::string& placement, RewardFunc reward, FailFunc fail, CloseFunk closed);

    // Back to the state before Init (tests).
    static void Reset();

private:
    static bool MayShow() { return _isInitialized && _sdk && !AdsIsRemoved(); }

    static inline std::unique_ptr<IAdsSDK> _sdk;
    static inline bool _isInitialized = false;
};

}  // namespace game
