/*
 * Draws one market card and reports taps on it. Init must run first to find the child parts, then
 * stateGetter must be set, and only then does SetItemConf load the sprites and paint the card.
 * SyncView does the painting, asking stateGetter afresh each time, so it has to be called again
 * when ownership changes elsewhere. A tap goes out through OnClick with a callback, and the answer
 * comes back into OnItemClickResult.
 */
#include "market/shop_item_ui.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"
#include "util/assets.h"
#include "util/game_object_extensions.h"

namespace game {
void ShopItemUI::Init() {
    engine::Transform& root = transform();
    _rect = gameObject()->GetComponent<engine::RectTransform>();
    _equipmentBackground = FindComponent<engine::Image>(root, "BackgroundStates/Equipment");
    _purchasedBackground = FindComponent<engine::Image>(root, "BackgroundStates/Purchased");
    _notPurchasedBackground = FindComponent<engine::Image>(root, "BackgroundStates/NotPurchased");
    _itemIcon = FindComponent<engine::Image>(root, "ItemIcon");
    _button = FindComponent<engine::Button>(root, "Button");
    if (engine::Transform* bar = root.Find("priceBar")) _priceBar = bar->gameObject();
    _priceText = FindComponent<engine::Text>(root, "priceBar/Layout/price");
    if (_button) _button->onClick.Subscribe(this, &ShopItemUI::Click);
}

// Needs a non-empty conf, since it is dereferenced at once. Both sprites are loaded here so that
// SyncView can swap between them without loading.
void ShopItemUI::SetItemConf(ShopItem conf) {
    _itemConf = std::move(conf);
    _openSprite = Assets::Load<engine::Sprite>(_itemConf->openPreviewIcon);
    _hidedSprite = Assets::Load<engine::Sprite>(_itemConf->hidedPreviewIcon);
    SyncView();
}

void ShopItemUI::SyncView() {
    // With no item or no getter the card keeps its present look, so a getter assigned after
    // SetItemConf shows nothing until the next SyncView.
    if (!_itemConf || !stateGetter) return;
    switch (stateGetter(*_itemConf)) {
        case ItemShopState::Equipment: _state = UIItemShopState::Equipment; break;
        case ItemShopState::Purchased: _state = UIItemShopState::Purchased; break;
        default: _state = UIItemShopState::NotPurchased; break;
    }
    const bool owned = _state == UIItemShopState::Equipment || _state == UIItemShopState::Purchased;
    if (_priceBar) _priceBar->SetActive(!owned);
    if (_priceText) _priceText->SetText(std::to_string(_itemConf->price));
    if (_itemIcon) _itemIcon->SetSprite(owned ? _openSprite.Get() : _hidedSprite.Get());
    // _state is one of three values by now, so exactly one flag is true: Purchased gives false,
    // true, false. Each image may be missing and is then skipped.
    const std::pair<engine::Image*, bool> backgrounds[] = {
        {_equipmentBackground.Get(), _state == UIItemShopState::Equipment},
        {_purchasedBackground.Get(), _state == UIItemShopState::Purchased},
        {_notPurchasedBackground.Get(), !owned}};
    for (const auto& [background, shown] : backgrounds) {
        if (background) background->gameObject()->SetActive(shown);
    }
}

bool ShopItemUI::PriceShown() const { return _priceBar && _priceBar->activeSelf(); }

void ShopItemUI::Selected() {
    // A page calls this for its chosen card even if it is already selected; returning here keeps
    // the tween from starting over.
    if (_isSelected) return;
    // The opposite rescale may still be running, and two tweens would pull the same scale towards
    // 1.1 and 1.
    if (_scaleTween.IsActive()) _scaleTween.Kill();
    _scaleTween = engine::Tweens::Scale(transform(), SELECTED_SCALE, RESCALE_TIME).SetEase(engine::Ease::OutQuad);
    _isSelected = true;
    SyncView();
}

void ShopItemUI::Unselected() {
    if (!_isSelected) return;
    _isSelected = false;
    if (_scaleTween.IsActive()) _scaleTween.Kill();
    _scaleTween = engine::Tweens::Scale(transform(), 1.0f, RESCALE_TIME).SetEase(engine::Ease::OutQuad);
    SyncView();
}

void ShopItemUI::Click() {
    // The callback holds a bare this, so the receiver may call it only while the card lives.
    if (OnClick) OnClick(_itemConf, [this](EnumClickResult result) { OnItemClickResult(result); });
}

void ShopItemUI::OnItemClickResult(EnumClickResult result) {
    if (result != EnumClickResult::NoMoney) return;
    // A shake that starts over a running one would drift the card from its place.
    if (_shakeTween.IsActive()) _shakeTween.Complete();
    // The strength has only an x part, so the card shakes sideways.
    _shakeTween = engine::Tweens::ShakePosition(transform(), 0.5f, {20, 0, 0}, 15, 90, false, true);
}

// Both tweens work on this card's transform and must not outlast it.
void ShopItemUI::OnDestroy() {
    if (_scaleTween.IsActive()) _scaleTween.Kill();
    if (_shakeTween.IsActive()) _shakeTween.Kill();
}

void ShopItemUI::RegisterFields() { engine::ComponentRegistry::Register<ShopItemUI>("ShopItemUI"); }

}  // namespace game
