#pragma once
// The wrapper of the second mediation service (see mediation_sdk.h).

#include "services/mediation_sdk.h"

namespace game {

class MoPubSDK final : public MediationSDK {
public:
    static constexpr float REQUEST_DELAY = 3.0f;  // seconds

    explicit MoPubSDK(AdUnits units = AdUnitsFromSettings()) : MediationSDK(std::move(units)) {}

    void RequestBanner() {}
    void DestroyBanner() {}

    // Whether ads are removed, as the facade stores it.
    bool OnRemoveAdsStateChangedEvent() const;
};

}  // namespace game
