#include "services/mopub_sdk.h"

#include "services/ads.h"

namespace game {

void MoPubSDK::Init(std::function<void()> callback) {
    if (callback) callback();
}

bool MoPubSDK::OnRemoveAdsStateChangedEvent() const { return Ads::AdsIsRemoved(); }

}  // namespace game
