/*
 * Answers what a shop offers and what the player can do with it, and carries out purchases against
 * the saved inventory. Ownership and coins are read from Save::Inventory() on each call and
 * nothing is cached, so results follow changes made elsewhere. ShopFactory turns a config id into
 * a shop or throws.
 */
#include "market/base_shop.h"

#include <stdexcept>
#include <string>

#include "app/g.h"
#include "config/configs.h"
#include "generated/autogen_bundle.h"
#include "save/save.h"
#include "util/game_exception.h"

namespace game {

namespace {

const std::vector<ShopItem>& ItemsOf(const ConfBaseShop& conf) {
    // Static, so the reference returned for a config without items stays valid after the function
    // ends.
    static const std::vector<ShopItem> none;
    return conf.confItems ? *conf.confItems : none;
}

}  // namespace

// _items refers to the list inside the config and does not copy it. _conf is declared first, so it
// is set before *_conf is read, and it keeps that list alive. The config must not be null.
BaseShop::BaseShop(std::shared_ptr<ConfBaseShop> conf) : _conf(std::move(conf)), _items(ItemsOf(*_conf)) {}

const ShopItem& BaseShop::GetItemAt(std::size_t index) const {
    if (index >= _items.size()) throw std::out_of_range("index");
    return _items[index];
}

ItemSaveState BaseShop::GetStateForItem(const ConfBaseShopItem& item) const {
    const Inventory& inventory = Save::Inventory();
    const uint32_t id = item.itemAmount.protoId;
    return ItemSaveState(inventory.IsPurchasedItem(id), inventory.IsEquippedItem(id));
}

ItemShopState BaseShop::GetItemShopState(const ConfBaseShopItem& item) const {
    const ItemSaveState state = GetStateForItem(item);
    if (!state.IsHas) return ItemShopState::NotPurchased;
    return state.IsEquipped ? ItemShopState::Equipment : ItemShopState::Purchased;
}

bool BaseShop::HaveMoney(uint32_t money) const {
    return Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN) >= money;
}

PurchaseResult BaseShop::TryBuyItem(const ConfBaseShopItem& item) {
    // Checked before anything is taken, so a refusal leaves the inventory untouched. With 250
    // coins and a price of 100, 150 remain; a price equal to the balance is accepted.
    if (!HaveMoney(item.price)) return PurchaseResult::NoMoney;
    Inventory& inventory = Save::Inventory();
    inventory.RemoveConsumableItem(EnumConsumable::COIN, item.price);
    inventory.AddPurchaseItem(item.itemAmount.protoId, item.itemAmount.amount);
    return PurchaseResult::Purchased;
}

void BaseShop::TryEquipItem(const ConfBaseShopItem& item) { Save::Inventory().TryEquipItem(item.itemAmount.protoId); }

std::unique_ptr<BaseShop> ShopFactory::CreateShop(uint32_t confId) {
    // Looked up as the base type, so an entry of the wrong kind can be told apart from a missing
    // one in the error message.
    std::shared_ptr<ConfBase> conf = G::Instance()->GetConfigs()->Find<ConfBase>(confId);
    if (auto shop = std::dynamic_pointer_cast<ConfBaseShop>(conf)) return std::make_unique<BaseShop>(std::move(shop));
    // The entry's text form is its full type name; a missing entry adds nothing.
    std::string message = "Doesn't have shop for config ";
    if (conf) {
        const TypeInfo* type = AutogenBundle::FindType(conf->CLASS_ID());
        message += "game.";
        // A class id without type information is written as its number.
        message += type ? std::string(type->name) : std::to_string(conf->CLASS_ID());
    }
    throw GameException(message);
}

}  // namespace game
