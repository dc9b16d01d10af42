/*
 * Shows a reward item on a preview stage and passes the player's answer to the opener. OnInit
 * builds the stage and links its render texture to the window's image, so it has to run before
 * SetItem. The window does not close itself on an answer; that is left to the callback's owner.
 */
#include "rewards/item_reward_window.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "market/item_preview_container.h"
#include "market/item_previewers.h"

namespace game {

ItemRewardWindow::~ItemRewardWindow() = default;

void ItemRewardWindow::OnInit() {
    if (_rewardButtonsSection) {
        _rewardButtonsSection->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
    }
    _itemPreviewContainer = ItemPreviewContainer::Create();
    _previewPicture = std::make_unique<engine::UiTexture>("RewardPreview", 1, 1);
    _previewPicture->ShowRenderTexture(_itemPreviewContainer->targetTexture());
    if (_itemPreview) _itemPreview->SetTexture(_previewPicture.get());
    OnAfterClose.Subscribe(this, &ItemRewardWindow::AfterCloseAction);
}

void ItemRewardWindow::SetItem(const ConfLevelRewardItem& rewardItem) {
    // The previewer is made once, from the first item's type, and put on the stage; later calls
    // only hand it another item.
    if (!_itemPreviewer) {
        BaseItemPreviewer* previewer = FactorySectionItemPreview::CreateItemPreview(rewardItem.itemType);
        previewer->transform().SetParent(&_itemPreviewContainer->Stage(), false);
        _itemPreviewer = previewer;
    }
    _itemPreviewer->ChangeItem(rewardItem.item, false);
}

void ItemRewardWindow::OnRewardSectionResult(EnumRewardResult result) {
    switch (result) {
        case EnumRewardResult::NEED_REWARD:
            if (_callback) _callback(RewardStatus::PlayerNeedsReward);
            return;
        case EnumRewardResult::SKIP:
            if (_callback) _callback(RewardStatus::PlayerRefused);
            return;
        case EnumRewardResult::FAIL:
            // A failure is not an answer: the section starts over and the callback hears nothing.
            if (_rewardButtonsSection) _rewardButtonsSection->Begin();
            return;
    }
    throw std::out_of_range("result");
}

void ItemRewardWindow::AfterCloseAction(Window*) {
    if (_itemPreviewContainer) engine::GameObject::Destroy(_itemPreviewContainer->gameObject());
    // Cleared because both the close event and OnDestroy lead here; the second call then finds
    // nothing to destroy.
    _itemPreviewContainer = nullptr;
}

void ItemRewardWindow::OnDestroy() { AfterCloseAction(this); }

void ItemRewardWindow::RegisterFields() {
    RegisterWindow<ItemRewardWindow>("ItemRewardWindow")
        .Field("_rewardButtonsSection", &ItemRewardWindow::_rewardButtonsSection)
        .Field("_itemPreview", &ItemRewardWindow::_itemPreview);
}

}  // namespace game
