/*
 * Static front for one advertising implementation. Show calls go through MayShow, which needs an
 * installed and initialised SDK and ads not removed; otherwise they show nothing.
 */
#include "services/ads.h"

#include "engine/platform/prefs.h"
#include "services/null_ads_sdk.h"
#include "util/log.h"

namespace game {

void Ads::Init() { LoadSDK(); }

void Ads::LoadSDK() {
    _sdk = std::make_unique<NullAdsSDK>();
    _sdk->Init(&Ads::OnSdkInitialized);
}

void Ads::OnSdkInitialized() {
    _isInitialized = true;
    Log::Debug("Ads: Manager is initialized");
}

bool Ads::AdsIsRemoved() {
    if (!engine::PlayerPrefs::HasKey(ADS_REMOVED)) engine::PlayerPrefs::SetInt(ADS_REMOVED, 0);
    // Only a stored 1 counts as removed.
    return engine::PlayerPrefs::GetInt(ADS_REMOVED) == 1;
}

void Ads::SetAdsIsRemoved(bool removed) {
    // Stored before the event is raised, so a handler that calls AdsIsRemoved reads the new value.
    engine::PlayerPrefs::SetInt(ADS_REMOVED, removed ? 1 : 0);
    _onRemoveAdsStateChanged.Raise();
}

bool Ads::HasRewardVideo() { return _sdk && _sdk->HasRewardVideo(); }

bool Ads::HasInterstitialVideo() { return _sdk && _sdk->HasInterstitialVideo(); }

void Ads::ShowBanner() {
    if (MayShow()) _sdk->ShowBanner();
}

void Ads::ShowInterstitial(const std::string& /*placement*/) {
    if (MayShow()) _sdk->ShowInterstitial();
}

void Ads::ShowReward(const std::string& /*placement*/, RewardFunc reward, FailFunc fail, CloseFunk /*closed*/) {
    // Set before the video starts, because the implementation may call them from inside
    // ShowReward.
    GetReward = std::move(reward);
    GetFail = std::move(fail);
    if (MayShow()) _sdk->ShowReward();
}

void Ads::Reset() {
    _sdk.reset();
    _isInitialized = false;
    GetReward = nullptr;
    GetFail = nullptr;
    GetClose = nullptr;
}

}  // namespace game
