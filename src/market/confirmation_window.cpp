/*
 * Carries one shop item from SetItemForBuy to the subscribers of OnHaveResult. SetItemForBuy keeps
 * the item and fills the price and picture; both click handlers run through Answer, which raises
 * the event with that item and then closes the window, so subscribers run while it is still open.
 */
#include "market/confirmation_window.h"

#include <string>

#include "engine/templates/component_registry.h"
#include "util/assets.h"

namespace game {

void ConfirmationWindow::OnInit() {
    if (buyButton) buyButton->onClick.Subscribe(this, &ConfirmationWindow::BuyButtonClick);
    if (closeButton) closeButton->onClick.Subscribe(this, &ConfirmationWindow::CloseButtonClick);
}

// A null item is stored too, but the price and picture shown before stay as they were.
void ConfirmationWindow::SetItemForBuy(ShopItem item) {
    _itemToBuy = std::move(item);
    if (!_itemToBuy) return;
    if (priceText) priceText->SetText(std::to_string(_itemToBuy->price));
    if (image) image->SetSprite(Assets::Load<engine::Sprite>(_itemToBuy->openPreviewIcon));
}

void ConfirmationWindow::BuyButtonClick() { Answer(EnumClickResult::Purchased); }

void ConfirmationWindow::CloseButtonClick() { Answer(EnumClickResult::None); }

void ConfirmationWindow::Answer(EnumClickResult result) {
    // The item is kept past the handlers, which may ask for another confirmation.
    const ShopItem item = _itemToBuy;
    OnHaveResult.Raise(item, result);
    Close();
}

void ConfirmationWindow::RegisterFields() {
    RegisterWindow<ConfirmationWindow>("ConfirmationWindow")
        .Field("buyButton", &ConfirmationWindow::buyButton)
        .Field("closeButton", &ConfirmationWindow::closeButton)
        .Field("image", &ConfirmationWindow::image)
        .Field("priceText", &ConfirmationWindow::priceText);
}

}  // namespace game
