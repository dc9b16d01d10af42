/*
 * Answers the ads-removed query straight from the Ads facade, keeping no copy.
 */
#include "services/mopub_sdk.h"

#include "services/ads.h"

namespace game {

bool MoPubSDK::OnRemoveAdsStateChangedEvent() const { return Ads::AdsIsRemoved(); }

}  // namespace game
