#pragma once
// One page of a market section: up to SlotsCount cards, three to a line, each line a copy
// of the page's "ItemListTemplate".

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "market/shop_item_ui.h"

namespace game {

struct ShopPageUIFields {
    int SlotsCount = 9;
    float _cardSpacing = 104;  // canvas units between the centres of cards in a line
    float _lineSpacing = 100;  // and between lines
};

class ShopPageUI : public engine::Component, public ShopPageUIFields {
public:
    static constexpr const char* COMMON_ITEM_PATH = "Market/ShopItems/CommonItem";
    static constexpr const char* LEGENDARY_ITEM_PATH = "Market/ShopItems/LegendaryItem";
    static constexpr int kCardsPerLine = 3;

    static void RegisterFields();

    ShopPageUI() = default;
    ShopPageUI(const ShopPageUI& other) : engine::Component(other), ShopPageUIFields(other) {}

    void Init();
    void AddItem(const ShopItem& item);

    int BusySlotsCount() const { return static_cast<int>(_items.size()); }
    int RemainingSlots() const { return SlotsCount - BusySlotsCount(); }
    bool CanAddItem() const { return RemainingSlots() > 0; }
    int LinesCount() const { return static_cast<int>(_containers.size()); }

    bool HaveItemWithConf(const ShopItem& conf) const;
    void SetSelectedItem(const ShopItem& conf);
    void ResetSelectedItem();
    bool TryGetSelectedItemId(uint32_t& id) const;
    const std::vector<engine::Ref<ShopItemUI>>& Items() const { return _items; }

    ShopItemUI::ClickAction OnItemClick;
    ShopItemUI::StateGetter itemStateGetter;

private:
    engine::Ref<engine::GameObject> _itemsLineTemplate;
    std::vector<engine::Ref<engine::GameObject>> _containers;
    std::vector<engine::Ref<ShopItemUI>> _items;
};

}  // namespace game
