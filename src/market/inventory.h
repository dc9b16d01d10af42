#pragma once
// The player's one store of owned things: coins and keys (ordinary entries under their
// fixed item ids), every purchased item, and the equipped items, one per equipment slot.
// Changes stay in memory until the save manager next saves.

#include <cstdint>
#include <memory>
#include <vector>

#include "generated/configs.h"
#include "generated/enums.h"
#include "save/i_persistent.h"

namespace game {

// Whether a shop item is owned and whether it is equipped.
struct ItemSaveState {
    ItemSaveState(bool isHas, bool isEquipped) : IsHas(isHas), IsEquipped(isEquipped) {}
    bool IsHas;
    bool IsEquipped;
};

class Inventory : public IPersistent {
public:
    // One owned item and how many of it.
    class InventoryAmountItem {
    public:
        // Looks the item up in the service root's configs. An id the configs do not know
        // still makes an entry, so a save that names it loses nothing; such an entry
        // cannot be equipped.
        InventoryAmountItem(uint32_t id, uint32_t amount);
        explicit InventoryAmountItem(const DataItem& data) : InventoryAmountItem(data.protoId, data.amount) {}

        uint32_t Amount;

        uint32_t ID() const { return id_; }
        // Null when the configs have no inventory item of this id.
        const std::shared_ptr<ConfInventoryItem>& Item() const { return _item; }
        // GameException naming the id when the item has no config.
        EnumSlotType SlotType() const;
        DataItem ToData() const;

    private:
        uint32_t id_;
        std::shared_ptr<ConfInventoryItem> _item;
    };

    using Entry = std::shared_ptr<InventoryAmountItem>;
    using EntryList = std::vector<Entry>;

    bool IsPurchasedItem(uint32_t itemId) const;
    bool IsPurchasedItem(uint32_t itemId, Entry& found) const;
    bool IsEquippedItem(uint32_t itemId) const;
    bool IsEquippedItem(uint32_t itemId, Entry& found) const;
    // The first entry of list with this id.
    static bool ListContainsId(const EntryList& list, uint32_t id);
    static bool ListContainsId(const EntryList& list, uint32_t id, Entry& found);

    // All amounts held under this id (0 when none).
    uint32_t GetItemAmount(uint32_t itemId) const;
    // std::out_of_range naming "type" for a value that names no consumable.
    uint32_t GetConsumableItemAmount(EnumConsumable type) const;

    // Both return the new total. Totals stop at the largest amount instead of wrapping
    // around, and removing more than is held leaves 0.
    uint32_t AddConsumableItem(EnumConsumable type, uint32_t amount);
    uint32_t RemoveConsumableItem(EnumConsumable type, uint32_t amount);

    // The first entry with this id gets the amount; a new entry is appended when none.
    void SetOrCreatePurchasedItem(uint32_t itemId, uint32_t amount);
    // The first entry with this id gets amount more; a new entry is appended when none.
    void AddPurchaseItem(uint32_t itemId, uint32_t amount);

    // Equips an owned item whose slot is not NONE, replacing what that slot held; an
    // item already equipped, not owned or without a slot changes nothing. Returns
    // whether it was equipped now.
    bool TryEquipItem(uint32_t itemId);
    // Puts entry in its slot: in place of the first equipped entry of that slot, else at
    // the end. The entry is then shared with the purchased list.
    void Equip(const Entry& entry);

    const EntryList& Purchased() const { return _purchased; }
    const EntryList& Equipped() const { return _equipped; }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) override;

private:
    static uint32_t ConsumableId(EnumConsumable type);

    EntryList _purchased;
    EntryList _equipped;
};

}  // namespace game
