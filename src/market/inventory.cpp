/*
 * Keeps two lists of shared entries, purchased and equipped, and converts them to and from the
 * save's records. Lookups by id walk a list from the front, and the consumable calls first turn
 * their type into an item id and then use the same purchased list. Each entry looks up its config
 * when it is made, so the service root needs its configs before Load or the first new entry.
 * Equipping puts the purchased entry itself into the equipped list.
 */
#include "market/inventory.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "app/g.h"
#include "config/configs.h"
#include "engine/core/errors.h"
#include "generated/enum_helper.h"
#include "util/game_exception.h"

namespace game {

namespace {

// Missing configs throw, but an id that Find does not know is no error here: its result goes into
// the entry as it is.
std::shared_ptr<ConfInventoryItem> FindItemConfig(uint32_t id) {
    G* root = G::Instance();
    if (!root || !root->GetConfigs()) {
        throw engine::NullReferenceException("Inventory: the service root has no configs to look item " +
                                             std::to_string(id) + " up in");
    }
    return root->GetConfigs()->Find<ConfInventoryItem>(id);
}

// Tests against the room left, because a + b could already have wrapped. With a = 4294967290 the
// room is 5: adding 3 gives 4294967293, adding 10 stops at 4294967295.
uint32_t SaturatingAdd(uint32_t a, uint32_t b) {
    const uint32_t room = std::numeric_limits<uint32_t>::max() - a;
    return b > room ? std::numeric_limits<uint32_t>::max() : a + b;
}

MetaList<DataItem> ToDataList(const Inventory::EntryList& entries) {
    std::vector<DataItem> items;
    items.reserve(entries.size());
    for (const Inventory::Entry& entry : entries) items.push_back(entry->ToData());
    return items;
}

// A list the save does not have loads as empty. Each record becomes its own entry, even when two
// share an id.
Inventory::EntryList FromDataList(const MetaList<DataItem>& items) {
    Inventory::EntryList entries;
    if (!items) return entries;
    entries.reserve(items->size());
    for (const DataItem& item : *items) entries.push_back(std::make_shared<Inventory::InventoryAmountItem>(item));
    return entries;
}

}  // namespace

Inventory::InventoryAmountItem::InventoryAmountItem(uint32_t id, uint32_t amount)
    : Amount(amount), id_(id), _item(FindItemConfig(id)) {}

EnumSlotType Inventory::InventoryAmountItem::SlotType() const {
    if (!_item) throw GameException("Inventory: item " + std::to_string(id_) + " has no config");
    return _item->slotType;
}

// Only the id and amount are saved; the config is looked up again when the entry is loaded.
DataItem Inventory::InventoryAmountItem::ToData() const {
    DataItem data;
    data.amount = Amount;
    data.protoId = id_;
    return data;
}

bool Inventory::IsPurchasedItem(uint32_t itemId) const { return ListContainsId(_purchased, itemId); }

bool Inventory::IsPurchasedItem(uint32_t itemId, Entry& found) const {
    return ListContainsId(_purchased, itemId, found);
}

bool Inventory::IsEquippedItem(uint32_t itemId) const { return ListContainsId(_equipped, itemId); }

bool Inventory::IsEquippedItem(uint32_t itemId, Entry& found) const {
    return ListContainsId(_equipped, itemId, found);
}

bool Inventory::ListContainsId(const EntryList& list, uint32_t id) {
    Entry ignored;
    return ListContainsId(list, id, ignored);
}

// A miss clears found, so a caller's older entry cannot be mistaken for a hit.
bool Inventory::ListContainsId(const EntryList& list, uint32_t id, Entry& found) {
    for (const Entry& entry : list) {
        if (entry->ID() == id) {
            found = entry;
            return true;
        }
    }
    found.reset();
    return false;
}

uint32_t Inventory::GetItemAmount(uint32_t itemId) const {
    uint32_t total = 0;
    for (const Entry& entry : _purchased) {
        if (entry->ID() == itemId) total = SaturatingAdd(total, entry->Amount);
    }
    return total;
}

uint32_t Inventory::GetConsumableItemAmount(EnumConsumable type) const { return GetItemAmount(ConsumableId(type)); }

uint32_t Inventory::AddConsumableItem(EnumConsumable type, uint32_t amount) {
    const uint32_t id = ConsumableId(type);
    const uint32_t total = SaturatingAdd(GetItemAmount(id), amount);
    SetOrCreatePurchasedItem(id, total);
    return total;
}

// Compares before subtracting because the amounts are unsigned: 3 held less 5 would wrap to
// 4294967294, and here gives 0. An entry that reaches 0 stays in the list, so IsPurchasedItem
// still finds it.
uint32_t Inventory::RemoveConsumableItem(EnumConsumable type, uint32_t amount) {
    const uint32_t id = ConsumableId(type);
    const uint32_t current = GetItemAmount(id);
    const uint32_t total = current >= amount ? current - amount : 0;
    SetOrCreatePurchasedItem(id, total);
    return total;
}

void Inventory::SetOrCreatePurchasedItem(uint32_t itemId, uint32_t amount) {
    Entry entry;
    if (IsPurchasedItem(itemId, entry)) {
        entry->Amount = amount;
    } else {
        _purchased.push_back(std::make_shared<InventoryAmountItem>(itemId, amount));
    }
}

void Inventory::AddPurchaseItem(uint32_t itemId, uint32_t amount) {
    Entry entry;
    if (IsPurchasedItem(itemId, entry)) {
        entry->Amount = SaturatingAdd(entry->Amount, amount);
    } else {
        _purchased.push_back(std::make_shared<InventoryAmountItem>(itemId, amount));
    }
}

bool Inventory::TryEquipItem(uint32_t itemId) {
    if (IsEquippedItem(itemId)) return false;
    Entry entry;
    // The order matters: SlotType throws for an entry without a config, so Item is tested first.
    if (!IsPurchasedItem(itemId, entry) || !entry->Item() || entry->SlotType() == EnumSlotType::NONE) return false;
    Equip(entry);
    return true;
}

void Inventory::Equip(const Entry& entry) {
    // Read before the list is touched, so an entry without a config throws and leaves the equipped
    // items unchanged.
    const EnumSlotType slot = entry->SlotType();
    for (Entry& equipped : _equipped) {
        // An equipped item the configs no longer know holds no known slot.
        if (equipped->Item() && equipped->SlotType() == slot) {
            equipped = entry;
            return;
        }
    }
    _equipped.push_back(entry);
}

// Both lists are built before either member is replaced, so an exception during the conversion
// keeps the old inventory whole. Equipped entries loaded here are separate objects from the
// purchased ones of the same id, unlike those placed by Equip.
void Inventory::Load(const DataGame& data) {
    EntryList purchased = FromDataList(data.inventory.purchased);
    EntryList equipped = FromDataList(data.inventory.equipped);
    _purchased = std::move(purchased);
    _equipped = std::move(equipped);
}

void Inventory::Save(DataGame& data) {
    data.inventory.purchased = ToDataList(_purchased);
    data.inventory.equipped = ToDataList(_equipped);
}

uint32_t Inventory::ConsumableId(EnumConsumable type) {
    const uint32_t id = EnumHelper::IdFromConsumableType(type);
    // An id of 0 is the helper's answer for a type without an item, so it must not reach the lists
    // as a real id.
    if (id == 0) throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)) + " is no consumable");
    return id;
}

}  // namespace game
