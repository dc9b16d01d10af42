#pragma once
// The view of one market section: its shop's cards on pages of nine, the selected item
// and its 3D preview, and what a tap on a card does (see OnItemClick). A purchase and its
// coins are saved at once; when that save fails the purchase is undone in memory and the
// section's OnPurchaseNotSaved tells the screen.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "market/base_shop.h"
#include "market/shop_item_ui.h"
#include "market/shop_page_ui.h"

namespace game {

class BaseItemPreviewer;
class ConfirmationWindow;

class BaseMarketSectionUI : public engine::Component {
public:
    static constexpr const char* SectionPrefab = "UI/Templates/DefaultSection";
    static constexpr const char* PageTemplate = "UI/Templates/PageTemplate";

    using ItemClickResult = ShopItemUI::ItemClickResult;

    // Finds "View/Content" and loads the page template.
    void Init();
    void SetShop(std::shared_ptr<BaseShop> shop);
    void AddItem(const ShopItem& item);
    void SetPreviewContainer(engine::Transform& container);
    void SyncShopItemPreview();
    bool NeedShadedItem(const ConfBaseShopItem& item) const;

    void Open();
    void Hide();
    void Close();

    void SelectEquipmentOrFirstItem();
    // The tap rule: the first tap selects (and equips what is owned), a second tap on the
    // selected item buys it (after a confirmation when asked for) or equips it.
    void OnItemClick(const ShopItem& item, ItemClickResult callback);
    void ConfirmationWindowResult(const ShopItem& item, EnumClickResult result);
    void ChangeSelectedItem(const ShopItem& item, bool withUpdate);
    void SyncShopItemsView();
    void SyncSelectedItemConfInUI();
    bool TryGetSelectedItem(uint32_t& id) const;

    const std::shared_ptr<BaseShop>& Shop() const { return _shop; }
    const std::vector<engine::Ref<ShopPageUI>>& Pages() const { return _pages; }
    const ShopItem& SelectedItem() const { return _selectedItem; }
    BaseItemPreviewer* Previewer() const { return _itemPreviewer.Get(); }

    bool NeedPurchaseConfirmation = false;
    // Raised when a purchase could not be saved and was undone.
    std::function<void()> OnPurchaseNotSaved;

protected:
    void OnDestroy() override;

private:
    void OpenConfirmationWindow(const ShopItem& item, ItemClickResult callback);
    // Buys, equips and saves; false when the save failed and the purchase was undone.
    bool PurchaseAndEquipItem(const ConfBaseShopItem& item);

    std::shared_ptr<BaseShop> _shop;
    engine::Ref<engine::GameObject> _pagesContainer;
    engine::Ref<ShopPageUI> _pageTemplate;
    std::vector<engine::Ref<ShopPageUI>> _pages;
    ShopItem _selectedItem;
    engine::Ref<BaseItemPreviewer> _itemPreviewer;
    engine::Ref<ConfirmationWindow> _confirmationWindow;
    ItemClickResult _itemClickResult;
};

class MarketSectionFactory {
public:
    MarketSectionFactory() = delete;
    // GameException "Doesn't have shop for config " for a missing shop.
    static BaseMarketSectionUI* CreateSection(std::shared_ptr<BaseShop> shop, engine::Transform& parent);
};

}  // namespace game
