#pragma once
// The chest room: nine closed chests, each hiding a coin prize, and the player's keys;
// each key opens one chest of the player's choice. When the keys run out the player
// claims the coins found, or watches an advertisement for three more keys (twice per
// visit at most). Coins found and not claimed are paid when the room hides.

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "rewards/chest_view.h"
#include "rewards/chests_generator.h"
#include "ui/parameter_window.h"

namespace game {

// What templates set on a ChestsWindow. Its copy constructor copies all of it at once.
struct ChestsWindowFields {
    engine::Ref<engine::GameObject> _viewPrefab;  // carries a ChestView and a Button
    engine::Ref<engine::GameObject> _title;
    engine::Ref<engine::GameObject> _message;
    engine::Ref<engine::GameObject> _buttons;
    engine::Ref<engine::GameObject> _counter;
    engine::Ref<engine::Button> _keysButton;
    engine::Ref<engine::Button> _claimButton;
    // Each slot: child 0 a key ready to use, child 1 a used key.
    engine::Ref<engine::RectTransform> _key1;
    engine::Ref<engine::RectTransform> _key2;
    engine::Ref<engine::RectTransform> _key3;
    engine::Ref<engine::Image> _keysRewardIcon;
    engine::Ref<engine::Image> _keysLoadIcon;
    engine::Ref<engine::RectTransform> _row1;
    engine::Ref<engine::RectTransform> _row2;
    engine::Ref<engine::RectTransform> _row3;
};

class ChestsWindow : public ParameterWindow<const ChestsGenerator&>, public ChestsWindowFields {
public:
    static void RegisterFields();

    static constexpr int KEYS_PER_AD = 3;
    static constexpr int MAX_ADS_PER_VISIT = 2;

    ChestsWindow() = default;
    ChestsWindow(const ChestsWindow& other) : ParameterWindow(other), ChestsWindowFields(other) {}

    bool PlaysWindowSounds() const override { return true; }

    // Nothing without a key or on an open chest; else opens it and spends a key.
    void TryOpenChest(ChestView& chest, int prize);
    void ChangeKeysView(bool present);
    void DisableKeyView();
    void TakeKeysForAds();
    void OnPlayerNeedReward();
    void OnPlayerFailReward();
    void OnPlayerSkipReward();

    int RewardCount() const { return _rewardCount; }

protected:
    void OnShowWith(const ChestsGenerator& generator) override;
    void OnHided() override;
    void Update() override;

private:
    void FillGrid(const std::vector<int>& rewards);
    void OpenChest(int value);
    void Claim();
    void PayFoundCoins();
    void RefreshKeysButton();
    bool KeysButtonRewardShown() const;
    engine::Routine PulseRoutine();
    engine::Routine ShowClaimLater();
    engine::Routine PreCloseRoutine();

    int _rewardCount = 0;
    int _keysAdsRewardCount = 0;
    bool _windowClosing = false;
    engine::RoutineHandle _keysPulse;
    engine::RoutineHandle _claimDelay;
};

}  // namespace game
