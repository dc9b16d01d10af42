#include "services/ads.h"

#include "engine/platform/prefs.h"
#include "services/null_ads_sdk.h"
#include "util/log.h"

namespace game {

void Ads::Init() { LoadSDK(); }

void Ads::LoadSDK() {
    sdk_ = std::make_unique<NullAdsSDK>();
    sdk_->Init(&Ads::OnSdkInitialized);
}

void Ads::OnSdkInitialized() {
    isInitialized_ = true;
    Log::Debug("Ads: Manager is initialized");
}

bool Ads::AdsIsRemoved() {
    if (!engine::PlayerPrefs::HasKey(ADS_REMOVED)) engine::PlayerPrefs::SetInt(ADS_REMOVED, 0);
    return engine::PlayerPrefs::GetInt(ADS_REMOVED) == 1;
}

void Ads::SetAdsIsRemoved(bool removed) {
    engine::PlayerPrefs::SetInt(ADS_REMOVED, removed ? 1 : 0);
    _onRemoveAdsStateChanged.Raise();
}

bool Ads::HasRewardVideo() { return sdk_ && sdk_->HasRewardVideo(); }

bool Ads::HasInterstitialVideo() { return sdk_ && sdk_->HasInterstitialVideo(); }

void Ads::ShowBanner() {
    if (MayShow()) sdk_->ShowBanner();
}

void Ads::ShowInterstitial(const std::string& /*placement*/) {
    if (MayShow()) sdk_->ShowInterstitial();
}

void Ads::ShowReward(const std::string& /*placement*/, RewardFunc reward, FailFunc fail, CloseFunk /*closed*/) {
    GetReward = std::move(reward);
    GetFail = std::move(fail);
    if (MayShow()) sdk_->ShowReward();
}

void Ads::Reset() {
    sdk_.reset();
    isInitialized_ = false;
    GetReward = nullptr;
    GetFail = nullptr;
    GetClose = nullptr;
}

}  // namespace game
