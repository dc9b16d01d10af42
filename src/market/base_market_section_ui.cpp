/*
 * Drives one market section, from filling pages with cards to paying for an item. Init has to run
 * before SetShop, which creates the cards, and SetShop before SetPreviewContainer or Open, which
 * read the shop. A tap arrives through the page's OnItemClick, is judged against the shop's state,
 * and ends in a result passed to the card's callback, either at once or after the confirmation
 * window answers. The selected item is the shared state that the preview and the page highlights
 * are brought in line with.
 */
#include "market/base_market_section_ui.h"

#include "app/g.h"
#include "engine/core/game_object.h"
#include "generated/save_records.h"
#include "market/confirmation_window.h"
#include "market/item_previewers.h"
#include "save/save.h"
#include "ui/windows_controller.h"
#include "util/assets.h"
#include "util/error.h"
#include "util/game_exception.h"
#include "util/format.h"
#include "util/log.h"

namespace game {

void BaseMarketSectionUI::Init() {
    engine::Transform* content = transform().Find("View/Content");
    Error::Verify(content != nullptr, "A market section needs its View/Content.");
    _pagesContainer = content->gameObject();
    _pageTemplate = Assets::Load<ShopPageUI>(PageTemplate);
}

void BaseMarketSectionUI::SetShop(std::shared_ptr<BaseShop> shop) {
    _shop = std::move(shop);
    for (const ShopItem& item : _shop->Items()) AddItem(item);
}

void BaseMarketSectionUI::AddItem(const ShopItem& item) {
    // Only the last page is asked for room, so pages fill in shop order: with nine cards to a
    // page, 20 items make pages of 9, 9 and 2.
    ShopPageUI* page = _pages.empty() ? nullptr : _pages.back().Get();
    if (!page || !page->CanAddItem()) {
        page = engine::GameObject::Instantiate(*_pageTemplate, &_pagesContainer->transform());
        page->Init();
        page->gameObject()->SetActive(true);
        _pages.emplace_back(page);
    }
    BaseShop* shop = _shop.get();
    // The page gets a plain pointer, so it relies on the section's _shop to keep the shop alive.
    page->itemStateGetter = [shop](const ConfBaseShopItem& conf) { return shop->GetItemShopState(conf); };
    page->OnItemClick = [this](const ShopItem& clicked, ItemClickResult callback) {
        OnItemClick(clicked, std::move(callback));
    };
    page->AddItem(item);
}

void BaseMarketSectionUI::SetPreviewContainer(engine::Transform& container) {
    BaseItemPreviewer* previewer = FactorySectionItemPreview::CreateItemPreview(_shop->Type());
    previewer->transform().SetParent(&container, false);
    _itemPreviewer = previewer;
    // An item may have been selected before there was a previewer, so the new one is brought up to
    // date here.
    SyncShopItemPreview();
}

void BaseMarketSectionUI::SyncShopItemPreview() {
    // Does nothing until both the previewer and a selection exist, which lets them arrive in
    // either order.
    if (_itemPreviewer && _selectedItem) _itemPreviewer->ChangeItem(_selectedItem, NeedShadedItem(*_selectedItem));
}

bool BaseMarketSectionUI::NeedShadedItem(const ConfBaseShopItem& item) const {
    return _shop->GetItemShopState(item) == ItemShopState::NotPurchased && _shop->HaveMoney(item.price);
}

void BaseMarketSectionUI::Open() {
    gameObject()->SetActive(true);
    // The item is chosen before the previewer is shown, so it appears with the right model.
    SelectEquipmentOrFirstItem();
    if (_itemPreviewer) _itemPreviewer->Show(true);
}

void BaseMarketSectionUI::Hide() {
    gameObject()->SetActive(false);
    if (_itemPreviewer) _itemPreviewer->Hide(true);
}

// Unlike Hide, which keeps the previewer for the next Open, this destroys it. Clearing the Ref
// makes a second call harmless, and OnDestroy does call it again.
void BaseMarketSectionUI::Close() {
    if (_itemPreviewer) engine::GameObject::Destroy(_itemPreviewer->gameObject());
    _itemPreviewer = nullptr;
}

void BaseMarketSectionUI::SelectEquipmentOrFirstItem() {
    if (_shop->ItemsCount() == 0) return;
    // The first item is the fallback, replaced by the first equipped one found. An empty shop
    // returns earlier and leaves the selection as it was.
    ShopItem chosen = _shop->GetItemAt(0);
    for (const ShopItem& item : _shop->Items()) {
        if (_shop->GetItemShopState(*item) == ItemShopState::Equipment) {
            chosen = item;
            break;
        }
    }
    ChangeSelectedItem(chosen, true);
}

void BaseMarketSectionUI::OnItemClick(const ShopItem& item, ItemClickResult callback) {
    // Read once, before anything changes, so every branch below judges the item as it was when
    // tapped.
    const ItemSaveState state = _shop->GetStateForItem(*item);
    EnumClickResult result = EnumClickResult::None;
    // Compares pointers, not item ids: the same item counts as selected only when it is the same
    // config object. A first tap on an item the player lacks just selects it and reports None.
    if (!_selectedItem || _selectedItem != item) {
        if (state.IsHas && !state.IsEquipped) {
            _shop->TryEquipItem(*item);
            result = EnumClickResult::Equipped;
        }
    } else if (state.IsHas) {
        if (!state.IsEquipped) {
            _shop->TryEquipItem(*item);
            result = EnumClickResult::Equipped;
        }
    } else if (!_shop->HaveMoney(item->price)) {
        result = EnumClickResult::NoMoney;
    } else if (NeedPurchaseConfirmation) {
        OpenConfirmationWindow(item, std::move(callback));
        // The callback now waits in _itemClickResult for the window's answer. The item is already
        // the selected one, so the selection needs no update here.
        return;
    } else {
        result = PurchaseAndEquipItem(*item) ? EnumClickResult::Purchased : EnumClickResult::None;
    }
    if (callback) callback(result);
    ChangeSelectedItem(item, true);
    SyncShopItemsView();
}

void BaseMarketSectionUI::OpenConfirmationWindow(const ShopItem& item, ItemClickResult callback) {
    _itemClickResult = std::move(callback);
    ConfirmationWindow* window = G::Instance()->Windows()->GetOrCreateWindow<ConfirmationWindow>();
    if (!window) return;
    _confirmationWindow = window;
    // The subscription refers to this section, so it has to be removed when the answer comes or
    // when the section is destroyed.
    window->OnHaveResult.Subscribe(this, &BaseMarketSectionUI::ConfirmationWindowResult);
    window->Show();
    window->SetItemForBuy(item);
}

void BaseMarketSectionUI::ConfirmationWindowResult(const ShopItem& item, EnumClickResult result) {
    // Unsubscribes before acting, so later answers from the same window don't reach this section.
    if (_confirmationWindow) _confirmationWindow->OnHaveResult.Unsubscribe(this, &BaseMarketSectionUI::ConfirmationWindowResult);
    _confirmationWindow = nullptr;
    // Purchased from the window only means the player agreed; the buying happens here, and a
    // failure turns the result into None.
    if (result == EnumClickResult::Purchased && !PurchaseAndEquipItem(*item)) result = EnumClickResult::None;
    // The member is emptied before the call, so a callback that opens another confirmation can
    // store a new one without it being wiped afterwards.
    ItemClickResult callback = std::move(_itemClickResult);
    _itemClickResult = nullptr;
    if (callback) callback(result);
}

bool BaseMarketSectionUI::PurchaseAndEquipItem(const ConfBaseShopItem& item) {
    Inventory& inventory = Save::Inventory();
    DataGame before;
    // A snapshot taken before the coins and the item change hands; loading it back undoes the
    // purchase and the equipping together.
    inventory.Save(before);
    // A refused purchase has changed nothing, so there is nothing to restore or redraw.
    if (_shop->TryBuyItem(item) != PurchaseResult::Purchased) return false;
    _shop->TryEquipItem(item);
    // The coins are gone only if the purchase is on disk: a crash must not lose either.
    if (!G::Instance()->SaveGameState()) {
        Log::Error(Format("The purchase of item {0} could not be saved and was undone.", item.itemAmount.protoId));
        inventory.Load(before);
        SyncShopItemsView();
        SyncShopItemPreview();
        // Raised after the rollback and the redraw, so a listener sees the restored inventory and
        // matching cards.
        if (OnPurchaseNotSaved) OnPurchaseNotSaved();
        return false;
    }
    SyncShopItemsView();
    SyncShopItemPreview();
    return true;
}

// With withUpdate false only the stored selection and the preview change; the highlights on the
// pages stay as they were.
void BaseMarketSectionUI::ChangeSelectedItem(const ShopItem& item, bool withUpdate) {
    _selectedItem = item;
    SyncShopItemPreview();
    if (withUpdate) SyncSelectedItemConfInUI();
}

void BaseMarketSectionUI::SyncShopItemsView() {
    for (const auto& page : _pages) {
        if (!page) continue;
        for (const auto& card : page->Items()) {
            if (card) card->SyncView();
        }
    }
}

void BaseMarketSectionUI::SyncSelectedItemConfInUI() {
    for (const auto& page : _pages) {
        if (!page) continue;
        if (_selectedItem && page->HaveItemWithConf(_selectedItem)) {
            page->SetSelectedItem(_selectedItem);
        } else {
            // Pages without the item are reset, so the old highlight goes away when the selection
            // moves to another page.
            page->ResetSelectedItem();
        }
    }
}

// Answers from the pages' own highlights, not from _selectedItem; the first page that reports a
// selection wins.
bool BaseMarketSectionUI::TryGetSelectedItem(uint32_t& id) const {
    for (const auto& page : _pages) {
        if (page && page->TryGetSelectedItemId(id)) return true;
    }
    return false;
}

void BaseMarketSectionUI::OnDestroy() {
    // The window can outlive the section, and its event must not call into a destroyed one.
    if (_confirmationWindow) _confirmationWindow->OnHaveResult.Unsubscribe(this, &BaseMarketSectionUI::ConfirmationWindowResult);
    Close();
}

BaseMarketSectionUI* MarketSectionFactory::CreateSection(std::shared_ptr<BaseShop> shop, engine::Transform& parent) {
    if (!shop) throw GameException("Doesn't have shop for config ");
    engine::GameObject* prefab = Assets::Load<engine::GameObject>(BaseMarketSectionUI::SectionPrefab);
    engine::GameObject* instance = engine::GameObject::Instantiate(*prefab, &parent);
    auto* section = instance->AddComponent<BaseMarketSectionUI>();
    // Init comes first because SetShop creates pages from the template and container that Init
    // finds.
    section->Init();
    section->SetShop(std::move(shop));
    return section;
}

}  // namespace game
