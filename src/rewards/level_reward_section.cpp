/*
 * Ties the saved progression, the bar and the item window into one sequence. Init must come first,
 * since ChangeProgress uses the progression it creates. ChangeProgress saves the new value in the
 * player's progress before the bar moves, then the end of the fill either finishes the work or
 * opens the window, whose answer finishes it.
 */
#include "rewards/level_reward_section.h"

#include <stdexcept>

#include "app/g.h"
#include "app/player_progress.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "rewards/item_reward_window.h"
#include "save/save.h"
#include "ui/windows_controller.h"

namespace game {

void LevelRewardSection::Awake() {
    if (engine::Transform* bar = transform().Find("IconsFillBar")) {
        _filler = bar->gameObject()->GetComponent<LevelRewardFiller>();
    }
}

void LevelRewardSection::Init(std::string_view alias) {
    _progression = std::make_unique<LevelRewardProgression>(alias, Save::Progress().LevelReward());
    if (_progression->HasReward() && _filler) _filler->SetItem(*_progression->RewardItem(), _progression->Progress());
}

void LevelRewardSection::ChangeProgress(bool canCompletedProgress) {
    _isWorking = true;
    _progression->ChangeProgress(canCompletedProgress);
    // Without a bar there is nothing to wait for, so the step after the fill runs at once.
    if (!_filler) {
        OnFillerFinishedFilling();
        return;
    }
    // Subscribed before the fill starts so that its end cannot be missed, and unsubscribed in the
    // handler so that repeated fills do not pile up subscriptions.
    _filler->OnCompletedFilling.Subscribe(this, &LevelRewardSection::OnFillerFinishedFilling);
    _filler->FillTo(_progression->Progress());
}

void LevelRewardSection::OnFillerFinishedFilling() {
    if (_filler) _filler->OnCompletedFilling.Unsubscribe(this, &LevelRewardSection::OnFillerFinishedFilling);
    if (!_progression->ProgressIsFull()) {
        _isWorking = false;
        return;
    }
    ItemRewardWindow* window = WindowsController::Main()->GetOrCreateWindow<ItemRewardWindow>();
    if (!window) {
        _isWorking = false;
        return;
    }
    // _isWorking stays true from here until the window's answer arrives.
    _rewardWindow = window;
    window->SetItem(*_progression->RewardItem());
    window->SetCallback([this](RewardStatus status) { OnRewardWindowResult(status); });
    window->Show();
}

void LevelRewardSection::OnRewardWindowResult(RewardStatus result) {
    switch (result) {
        case RewardStatus::PlayerNeedsReward:
            ApplyRewardItem();
            break;
        case RewardStatus::PlayerRefused:
            // The saved progress stays at 100 after a refusal, which makes the next progression
            // draw a new item if one is unowned.
            Hide();
            break;
        default:
            throw std::out_of_range("result");
    }
    if (_rewardWindow) _rewardWindow->Close();
    _rewardWindow = nullptr;
    _isWorking = false;
}

void LevelRewardSection::ApplyRewardItem() {
    // Added before the draw, because TryRandomizeNewItem reads the inventory to see which items
    // are still unowned.
    _progression->ApplyItemToInventory();
    _progression->TryRandomizeNewItem(0);
    // A free item is kept even if the game is killed before its next save.
    G::Instance()->SaveGameState();
}

void LevelRewardSection::RegisterFields() {
    engine::ComponentRegistry::Register<LevelRewardSection>("LevelRewardSection");
}

}  // namespace game
