/*
 * Runs a room where keys are spent on chests and the coins found are paid out at the end.
 * OnShowWith resets the view and fills the grid; a tap on a chest goes through TryOpenChest, which
 * takes the key from the save at once but only adds the prize to _rewardCount. PayFoundCoins later
 * moves that sum to the save, from Claim or from OnHided. Update takes over once no key is left
 * and offers the claim and advertisement buttons. The key count is read from the save each time,
 * so the key slots are only a picture of it.
 */
#include "rewards/chests_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/g.h"
#include "engine/templates/component_registry.h"
#include "loot/coins_counter_window.h"
#include "market/inventory.h"
#include "rewards/reward_room_exit.h"
#include "rewards/room_grid.h"
#include "rewards/set_object_active.h"
#include "save/save.h"
#include "services/ads.h"
#include "ui/windows_controller.h"
#include "util/tween.h"

namespace game {

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.33f;
constexpr float kPulsePause = 0.1f;
constexpr float kClaimDelay = 3;

uint32_t Keys() { return Save::Inventory().GetConsumableItemAmount(EnumConsumable::KEY); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The child count is checked first, so a slot with fewer children counts as not shown, and
// ShowChild leaves it alone.
bool ChildShown(const engine::Transform& slot, int index) {
    return slot.childCount() > index && slot.GetChild(index)->gameObject()->activeSelf();
}

void ShowChild(const engine::Transform& slot, int index, bool shown) {
    if (slot.childCount() > index) slot.GetChild(index)->gameObject()->SetActive(shown);
}

}  // namespace

void ChestsWindow::OnShowWith(const ChestsGenerator& generator) {
    _windowClosing = false;
    _keysAdsRewardCount = 0;
    SetActive(_buttons, false);
    SetActive(_counter, true);
    SetActive(_message, true);
    ChangeKeysView(true);

    if (_keysButton) {
        // The window can be shown again with the same buttons, so old handlers are cleared first;
        // otherwise one tap would run the action twice.
        _keysButton->onClick.Clear();
        _keysButton->onClick.Subscribe([this] { TakeKeysForAds(); });
        RefreshKeysButton();
    }
    if (_claimButton) {
        SetObjectActive(_claimButton.Get(), false);
        _claimButton->onClick.Clear();
        _claimButton->onClick.Subscribe([this] { Claim(); });
    }
    FillGrid(generator.Rewards());
}

void ChestsWindow::RefreshKeysButton() {
    const bool ready = Ads::HasRewardVideo();
    _keysButton->SetInteractable(ready);
    SetObjectActive(_keysRewardIcon.Get(), ready);
    SetObjectActive(_keysLoadIcon.Get(), !ready);
}

void ChestsWindow::FillGrid(const std::vector<int>& rewards) {
    if (!_viewPrefab) return;
    FillRoomGrid({_row1.Get(), _row2.Get(), _row3.Get()}, *_viewPrefab, [this, &rewards](engine::GameObject& copy, int index) {
        // A grid with more cells than prizes is an error: with nine prizes, index 9 throws.
        if (index >= static_cast<int>(rewards.size())) {
            throw std::out_of_range("ChestsWindow: no prize for chest " + std::to_string(index));
        }
        auto* chest = copy.GetComponent<ChestView>();
        if (!chest) return true;
        chest->SetCloseView();
        const int prize = rewards[static_cast<size_t>(index)];
        if (auto* button = copy.GetComponent<engine::Button>()) {
            // The tap comes long after this call, so the handler keeps its own copy of the prize
            // instead of the rewards reference, and a Ref that it tests before using the chest.
            engine::Ref<ChestView> chestRef(chest);
            button->onClick.Subscribe([this, chestRef, prize] {
                if (chestRef) TryOpenChest(*chestRef, prize);
            });
        }
        return true;
    });
}

// The open check comes before SetOpenView, which would make IsOpen true, so a second tap on a
// chest costs no key. With two keys and 50 coins found, a prize of 150 leaves one key and 200
// coins.
void ChestsWindow::TryOpenChest(ChestView& chest, int prize) {
    if (Keys() == 0 || chest.IsOpen()) return;
    chest.SetOpenView(std::to_string(prize));
    DisableKeyView();
    OpenChest(prize);
}

void ChestsWindow::OpenChest(int value) {
    Save::Inventory().RemoveConsumableItem(EnumConsumable::KEY, 1);
    _rewardCount += value;
}

void ChestsWindow::ChangeKeysView(bool present) {
    const engine::RectTransform* slots[] = {_key1.Get(), _key2.Get(), _key3.Get()};
    // Capped at the three slots: five keys fill all of them, while two keys touch only _key1 and
    // _key2 and leave _key3 as it was.
    const uint32_t shown = std::min<uint32_t>(Keys(), 3);
    for (uint32_t i = 0; i < shown; ++i) {
        if (!slots[i]) continue;
        ShowChild(slots[i]->transform(), 0, present);
        ShowChild(slots[i]->transform(), 1, !present);
    }
}

// Searches from _key3 back to _key1 and marks the first ready key as used, so keys disappear in
// the reverse of the order ChangeKeysView fills them. When no slot shows a ready key, nothing
// changes.
void ChestsWindow::DisableKeyView() {
    const engine::RectTransform* slots[] = {_key3.Get(), _key2.Get(), _key1.Get()};
    for (const engine::RectTransform* slot : slots) {
        if (slot && ChildShown(slot->transform(), 0)) {
            ShowChild(slot->transform(), 0, false);
            ShowChild(slot->transform(), 1, true);
            return;
        }
    }
}

void ChestsWindow::Claim() {
    if (_windowClosing) return;  // a second tap while the coins fly
    // This sync happens before the found coins are paid; PreCloseRoutine syncs the counter again
    // after the payment.
    if (CoinsCounterWindow* counter = G::Instance()->Windows()->ShowWindow<CoinsCounterWindow>()) {
        counter->SyncCoinsCounterWithSave();
    }
    PayFoundCoins();
    StartRoutine(PreCloseRoutine());
}

// Setting the sum back to zero lets both Claim and OnHided call this without paying twice. The
// early return also keeps a negative sum from turning into a huge unsigned amount.
void ChestsWindow::PayFoundCoins() {
    if (_rewardCount <= 0) return;
    Save::Inventory().AddConsumableItem(EnumConsumable::COIN, static_cast<uint32_t>(_rewardCount));
    _rewardCount = 0;
    G::Instance()->SaveGameState();
}

void ChestsWindow::TakeKeysForAds() {
    Ads::ShowReward(
        "chests", [this] { OnPlayerNeedReward(); }, [this] { OnPlayerFailReward(); }, [this] { OnPlayerSkipReward(); });
}

void ChestsWindow::OnPlayerNeedReward() {
    ++_keysAdsRewardCount;
    Save::Inventory().AddConsumableItem(EnumConsumable::KEY, KEYS_PER_AD);
    SetActive(_message, true);
    SetActive(_counter, true);
    SetActive(_buttons, false);
    // Must follow the key grant, because the number of slots refilled is read from the save: from
    // 0 keys to 3, all three slots show a ready key again.
    ChangeKeysView(true);
    StartRoutine(PreCloseRoutine());
}

void ChestsWindow::OnPlayerFailReward() { SetActive(_buttons, true); }

void ChestsWindow::OnPlayerSkipReward() { StartRoutine(PreCloseRoutine()); }

bool ChestsWindow::KeysButtonRewardShown() const { return _keysRewardIcon && _keysRewardIcon->gameObject()->activeSelf(); }

void ChestsWindow::Update() {
    if (Keys() > 0) return;
    // These states are set again every frame while no key is left, so a closing window has to be
    // left out or its hidden buttons would return.
    if (!_windowClosing) {
        SetActive(_message, false);
        SetActive(_counter, false);
        SetActive(_buttons, true);
        // After two rewarded advertisements the count is 2, which is no longer below the limit,
        // and the button goes away.
        SetObjectActive(_keysButton.Get(), _keysAdsRewardCount < MAX_ADS_PER_VISIT);
        SetObjectActive(_claimButton.Get(), true);
    }
    // The handle is tested so that only one pulse at a time scales the button.
    if (!_keysPulse.IsRunning()) _keysPulse = StartRoutine(PulseRoutine());
    if (_claimButton && !_claimButton->gameObject()->activeInHierarchy() && !_claimDelay.IsRunning()) {
        _claimDelay = StartRoutine(ShowClaimLater());
    }
    // A disabled button without its reward icon is still waiting for a video, so availability is
    // asked again each frame until one is ready.
    if (_keysButton && !_keysButton->interactable() && !KeysButtonRewardShown()) {
        RefreshKeysButton();
        if (_keysButton->interactable() && !_keysPulse.IsRunning()) _keysPulse = StartRoutine(PulseRoutine());
    }
}

// One cycle grows the button to 1.1, waits, shrinks it to 1 and waits again, about 0.86 s in all;
// halfway through either tween the scale is 1.05. The loop condition is tested once per cycle, and
// the routine ends when the window is no longer active.
engine::Routine ChestsWindow::PulseRoutine() {
    while (_keysButton && gameObject()->activeInHierarchy()) {
        engine::Transform& button = _keysButton->transform();
        co_await RunTween(kPulseTime, [&button](float t) {
            const float s = 1 + (kPulseScale - 1) * t;
            button.SetLocalScale({s, s, s});
        });
        co_await engine::Seconds{kPulsePause};
        co_await RunTween(kPulseTime, [&button](float t) {
            const float s = kPulseScale - (kPulseScale - 1) * t;
            button.SetLocalScale({s, s, s});
        });
        co_await engine::Seconds{kPulsePause};
    }
}

engine::Routine ChestsWindow::ShowClaimLater() {
    co_await engine::Seconds{kClaimDelay};
    SetObjectActive(_claimButton.Get(), true);
}

engine::Routine ChestsWindow::PreCloseRoutine() {
    if (CoinsCounterWindow* counter = G::Instance()->Windows()->ShowWindow<CoinsCounterWindow>()) {
        counter->SyncCoinsCounterWithSave();
    }
    // From here on Claim ignores taps and Update stops restoring the buttons, while the coin
    // shower plays before Close.
    _windowClosing = true;
    SetObjectActive(_keysButton.Get(), false);
    SetObjectActive(_claimButton.Get(), false);
    SetActive(_title, false);
    co_await RewardRoomExit::CoinShower(*this);
    Close();
}

void ChestsWindow::OnHided() {
    // Covers a room that hides without a claim; after a claim the sum is already zero and this
    // does nothing.
    PayFoundCoins();
    StopRoutine(_keysPulse);
    _keysPulse = {};
}

void ChestsWindow::RegisterFields() {
    RegisterWindow<ChestsWindow>("ChestsWindow")
        .Field("_viewPrefab", &ChestsWindow::_viewPrefab)
        .Field("_title", &ChestsWindow::_title)
        .Field("_message", &ChestsWindow::_message)
        .Field("_buttons", &ChestsWindow::_buttons)
        .Field("_counter", &ChestsWindow::_counter)
        .Field("_keysButton", &ChestsWindow::_keysButton)
        .Field("_claimButton", &ChestsWindow::_claimButton)
        .Field("_key1", &ChestsWindow::_key1)
        .Field("_key2", &ChestsWindow::_key2)
        .Field("_key3", &ChestsWindow::_key3)
        .Field("_keysRewardIcon", &ChestsWindow::_keysRewardIcon)
        .Field("_keysLoadIcon", &ChestsWindow::_keysLoadIcon)
        .Field("_row1", &ChestsWindow::_row1)
        .Field("_row2", &ChestsWindow::_row2)
        .Field("_row3", &ChestsWindow::_row3);
}

}  // namespace game
