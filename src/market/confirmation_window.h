#pragma once
// Asks before a purchase: the item's picture and price, a buy and a close button. The
// answer goes to whoever subscribed to OnHaveResult before the window was shown.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "market/base_shop.h"
#include "ui/parameterless_window.h"

namespace game {

struct ConfirmationWindowFields {
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> priceText;
};

class ConfirmationWindow : public ParameterlessWindow, public ConfirmationWindowFields {
public:
    static void RegisterFields();

    ConfirmationWindow() = default;
    ConfirmationWindow(const ConfirmationWindow& other) : ParameterlessWindow(other), ConfirmationWindowFields(other) {}

    bool PlaysWindowSounds() const override { return true; }

    int ZOrder() const override { return -6; }

    void SetItemForBuy(ShopItem item);
    void BuyButtonClick();
    void CloseButtonClick();

    // Purchased for the buy button, None for the close button.
    engine::Event<const ShopItem&, EnumClickResult> OnHaveResult;

protected:
    void OnInit() override;

private:
    void Answer(EnumClickResult result);

    ShopItem _itemToBuy;
};

}  // namespace game
