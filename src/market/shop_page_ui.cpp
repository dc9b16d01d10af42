/*
 * Lays cards out in a grid and tracks which one is selected. Init must come before AddItem, which
 * copies the line template Init found. OnItemClick and itemStateGetter are handed to a card as it
 * is added, so they must be set on the page first; later changes do not reach existing cards.
 * Selection is not stored here but read from the cards themselves.
 */
#include "market/shop_page_ui.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "util/assets.h"
#include "util/error.h"

namespace game {

void ShopPageUI::Init() {
    engine::Transform* line = transform().Find("ItemListTemplate");
    Error::Verify(line != nullptr, "ShopPageUI needs its ItemListTemplate.");
    _itemsLineTemplate = line->gameObject();
    _itemsLineTemplate->SetActive(false);
}

// Adds a card whatever SlotsCount says; checking CanAddItem is left to the caller.
void ShopPageUI::AddItem(const ShopItem& item) {
    const std::size_t lineIndex = _items.size() / kCardsPerLine;
    if (lineIndex >= _containers.size()) {
        engine::GameObject* line = engine::GameObject::Instantiate(*_itemsLineTemplate, &transform());
        if (auto* rect = line->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({0, -_lineSpacing * static_cast<float>(lineIndex)});
        }
        // The template was switched off in Init, so its copy has to be switched on.
        line->SetActive(true);
        _containers.emplace_back(line);
    }
    const char* path = item->grade == EnumGrade::LEGENDARY ? LEGENDARY_ITEM_PATH : COMMON_ITEM_PATH;
    auto* card = Assets::Create<ShopItemUI>(path);
    card->transform().SetParent(&_containers[lineIndex]->transform(), false);
    const auto column = static_cast<float>(_items.size() % kCardsPerLine);
    if (auto* rect = card->gameObject()->GetComponent<engine::RectTransform>()) {
        // Columns 0, 1 and 2 land at -104, 0 and 104 with the default spacing, which centres the
        // line on its middle card.
        rect->SetAnchoredPosition({(column - 1) * _cardSpacing, 0});
    }
    card->Init();
    card->gameObject()->SetActive(true);
    _items.emplace_back(card);
    // Must precede SetItemConf, whose SyncView returns early without a getter.
    card->stateGetter = itemStateGetter;
    card->SetItemConf(item);
    card->OnClick = OnItemClick;
}

bool ShopPageUI::HaveItemWithConf(const ShopItem& conf) const {
    for (const auto& card : _items) {
        if (card && card->ItemConf() == conf) return true;
    }
    return false;
}

// A conf that is not on this page leaves all its cards unselected.
void ShopPageUI::SetSelectedItem(const ShopItem& conf) {
    for (const auto& card : _items) {
        if (!card) continue;
        if (card->ItemConf() == conf) {
            card->Selected();
        } else {
            card->Unselected();
        }
    }
}

void ShopPageUI::ResetSelectedItem() {
    for (const auto& card : _items) {
        if (card) card->Unselected();
    }
}

// Gives the first selected card's id; when it returns false, id is left untouched.
bool ShopPageUI::TryGetSelectedItemId(uint32_t& id) const {
    for (const auto& card : _items) {
        if (card && card->IsSelected()) {
            id = card->ItemConf()->itemAmount.protoId;
            return true;
        }
    }
    return false;
}

void ShopPageUI::RegisterFields() {
    engine::ComponentRegistry::Register<ShopPageUI>("ShopPageUI")
        .Field("SlotsCount", &ShopPageUI::SlotsCount)
        .Field("_cardSpacing", &ShopPageUI::_cardSpacing)
        .Field("_lineSpacing", &ShopPageUI::_lineSpacing);
}

}  // namespace game
