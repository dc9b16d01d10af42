#pragma once
// One card of a market page: the item's icon, the background of its state and, while it
// is not owned, a bar with its price. A tap asks the section what to do; a NoMoney
// answer shakes the card.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "market/base_shop.h"

namespace game {

enum class UIItemShopState { Equipment = 0, Purchased = 1, NotPurchased = 2, NoMoney = 3 };

class ShopItemUI : public engine::Component {
public:
    static constexpr float SELECTED_SCALE = 1.1f;
    static constexpr float RESCALE_TIME = 0.15f;

    using ItemClickResult = std::function<void(EnumClickResult)>;
    using ClickAction = std::function<void(const ShopItem&, ItemClickResult)>;
    using StateGetter = std::function<ItemShopState(const ConfBaseShopItem&)>;

    static void RegisterFields();

    ShopItemUI() = default;
    // A copy starts with no item, no callbacks and no running tweens.
    ShopItemUI(const ShopItemUI& other) : engine::Component(other) {}

    // Finds the card's parts by their names.
    void Init();
    void SetItemConf(ShopItem conf);
    void SyncView();
    void Selected();
    void Unselected();
    void OnItemClickResult(EnumClickResult result);

    const ShopItem& ItemConf() const { return _itemConf; }
    UIItemShopState State() const { return _state; }
    bool IsSelected() const { return _isSelected; }
    bool PriceShown() const;

    ClickAction OnClick;
    StateGetter stateGetter;

protected:
    void OnDestroy() override;

private:
    void Click();

    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Image> _equipmentBackground;
    engine::Ref<engine::Image> _purchasedBackground;
    engine::Ref<engine::Image> _notPurchasedBackground;
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _priceBar;
    engine::Ref<engine::Text> _priceText;
    ShopItem _itemConf;
    engine::Ref<engine::Sprite> _openSprite;
    engine::Ref<engine::Sprite> _hidedSprite;
    UIItemShopState _state = UIItemShopState::NotPurchased;
    bool _isSelected = false;
    engine::Tween _scaleTween;
    engine::Tween _shakeTween;
};

}  // namespace game
