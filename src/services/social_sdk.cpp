/*
 * Completes initialisation synchronously, within the call to Init.
 */
#include "services/social_sdk.h"

namespace game {

void SocialSDK::Init(const InitDelegate& onInit, const HideUnityDelegate& /*onHideUnity*/) {
    // Set before the callback, since SDK::OnInitFB tests it to decide on activation.
    initialized_ = true;
    if (onInit) onInit();
}

void SocialSDK::Reset() {
    initialized_ = false;
    activations_ = 0;
}

}  // namespace game
