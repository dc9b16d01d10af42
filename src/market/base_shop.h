#pragma once
// One shop of the market: the offers of a ConfBaseShop, in config order, and what the
// player owns and equips of them. A purchase takes the price in coins from the inventory
// and adds the item; it changes memory only (the market screen saves at once).

#include <cstddef>
#include <memory>
#include <vector>

#include "generated/configs.h"
#include "generated/enums.h"
#include "market/inventory.h"

namespace game {

enum class PurchaseResult { NoMoney = 0, Purchased = 1 };
// Equipment: owned and equipped; Purchased: owned, not equipped.
enum class ItemShopState { Equipment = 0, Purchased = 1, NotPurchased = 2 };
// The market screen's answer to a tap on a card.
enum class EnumClickResult { None = 0, Purchased = 1, Equipped = 2, NoMoney = 3 };

using ShopItem = std::shared_ptr<ConfBaseShopItem>;

class BaseShop {
public:
    explicit BaseShop(std::shared_ptr<ConfBaseShop> conf);

    EnumShopType Type() const { return _conf->shopType; }
    std::size_t ItemsCount() const { return _items.size(); }
    const std::vector<ShopItem>& Items() const { return _items; }
    // std::out_of_range naming "index" outside 0..ItemsCount()-1.
    const ShopItem& GetItemAt(std::size_t index) const;

    ItemSaveState GetStateForItem(const ConfBaseShopItem& item) const;
    ItemShopState GetItemShopState(const ConfBaseShopItem& item) const;
    // Whether the inventory holds at least money coins.
    bool HaveMoney(uint32_t money) const;
    // Takes the price and adds the item when affordable; an owned item is bought again.
    PurchaseResult TryBuyItem(const ConfBaseShopItem& item);
    // Equips an owned item that has a slot and is not equipped yet.
    void TryEquipItem(const ConfBaseShopItem& item);

private:
    std::shared_ptr<ConfBaseShop> _conf;
    const std::vector<ShopItem>& _items;
};

class ShopFactory {
public:
    ShopFactory() = delete;
    // GameException "Doesn't have shop for config <type>" when the id names no shop.
    static std::unique_ptr<BaseShop> CreateShop(uint32_t confId);
};

}  // namespace game
