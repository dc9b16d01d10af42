/*
 * Waits for a rewarded video, offers it and reports the outcome to the handler. Begin starts
 * RewardRoutine, which shows the loading message until AdvertisementLoadingRoutine returns, then
 * swaps in the take message and calls OnRewardLoaded, the hook where RewardTimerButton starts its
 * countdown.
 */
#include "rewards/reward_button.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "rewards/set_object_active.h"
#include "services/ads.h"

namespace game {
void RewardButton::Awake() {
    if (_button) _button->onClick.Subscribe(this, &RewardButton::ClickHandler);
    Init();
}

void RewardButton::Begin() {
    // A section whose reward button is hidden (only skipping offered) still calls Begin:
    // there is nothing to wait for then.
    if (!isActiveAndEnabled()) return;
    StartRoutine(RewardRoutine());
}

engine::Routine RewardButton::RewardRoutine() {
    SetObjectActive(_takeMessage.Get(), false);
    SetObjectActive(_loadingMessage.Get(), true);
    co_await AdvertisementLoadingRoutine();
    SetObjectActive(_takeMessage.Get(), true);
    SetObjectActive(_loadingMessage.Get(), false);
    OnRewardLoaded();
}

engine::Routine RewardButton::AdvertisementLoadingRoutine() {
    SetObjectActive(_button.Get(), true);
    while (true) {
        const bool ready = Ads::HasRewardVideo();
        if (_button) _button->SetInteractable(ready);
        if (_statusIcon) _statusIcon->SetSprite(ready ? _readySprite.Get() : _loadingSprite.Get());
        co_await engine::NextFrame{};
        // The wait lasts at least one frame. Without a button it ends after that frame, whether or
        // not a video is available.
        if (!_button || _button->interactable()) break;
    }
}

void RewardButton::ClickHandler() {
    engine::Ref<RewardButton> self = this;
    Ads::ShowReward(
        _placement,
        [self] {
            // The button may be gone by the time the video ends, so the Ref is tested before use.
            if (!self) return;
            // Hidden before the handler runs: RewardTimerButton stops its countdown in OnDisable,
            // so Power no longer falls.
            self->gameObject()->SetActive(false);
            if (self->_rewardCallback) self->_rewardCallback(true);
        },
        nullptr,
        [self] {
            if (self && self->_rewardCallback) self->_rewardCallback(false);
        });
}

void RewardButton::RegisterFields() {
    auto button = engine::ComponentRegistry::Register<RewardButton>("RewardButton");
    RegisterSharedFields(button);
}

}  // namespace game
