/*
 * Starts the outside integrations in sequence and relays their application events. Load
 * initialises analytics and attribution before the frame break; InitFacebook then activates an SDK
 * that is already initialised, or starts it and leaves activation to OnInitFB.
 */
#include "services/sdk.h"

#include "engine/core/time.h"
#include "services/product_statistics.h"
#include "services/social_sdk.h"
#include "services/user_acquisition.h"
#include "util/log.h"
#include "util/to_text.h"

namespace game {

engine::Routine SDK::Load() {
    ProductStatistics::Init();
    UserAcquisition::Init();
    co_await engine::NextFrame{};
    InitFacebook();
}

void SDK::InitFacebook() {
    if (SocialSDK::IsInitialized()) {
        SocialSDK::ActivateApp();
        return;
    }
    // Both callbacks capture this, so the step must outlive any call the SDK makes to them.
    SocialSDK::Init([this] { OnInitFB(); }, [this](bool isGameShown) { OnHideGame(isGameShown); });
}

void SDK::OnInitFB() {
    if (SocialSDK::IsInitialized()) {
        SocialSDK::ActivateApp();
        Log::Info("SDK.OnInitFB: Facebook init complete & app activated");
    } else {
        Log::Info("SDK.OnInitFB: Failed to Initialize the Facebook SDK");
    }
}

void SDK::OnHideGame(bool isGameShown) {
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
    Log::Info("SDK.OnHideGame: isGameShown: " + ToText(isGameShown));
}

void SDK::OnApplicationPause() { UserAcquisition::Reconnect(); }

}  // namespace game
