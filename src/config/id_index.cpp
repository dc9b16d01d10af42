/*
 * Maps ids to positions in a slot array whose size is zero or a power of two, and which is at most
 * half full. The power of two lets a mask wrap the probe around, and the free slots make every
 * search in Find and Insert end.
 */
#include "config/id_index.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace game {

std::size_t IdIndex::SlotOf(uint32_t id) const {
    // Fibonacci hashing spreads neighbouring ids, which bundles are full of.
    const uint64_t mixed = uint64_t{id} * 0x9e3779b97f4a7c15ull;
    return static_cast<std::size_t>(mixed >> 32) & (slots_.size() - 1);
}

void IdIndex::Reserve(std::size_t count) {
    if (2 * count > slots_.size()) Rehash(count);
}

std::size_t IdIndex::Find(uint32_t id) const {
    if (slots_.empty()) return kNone;
    for (std::size_t i = SlotOf(id);; i = (i + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[i];
        if (slot.position_plus_one == 0) return kNone;
        if (slot.id == id) return slot.position_plus_one - 1;
    }
}

bool IdIndex::Insert(uint32_t id, std::size_t position) {
    if (position >= std::numeric_limits<uint32_t>::max()) {
        throw std::out_of_range("position: an index holds fewer than 2^32 - 1 entries");
    }
    // Growing comes before the probe, since Rehash moves the slots. With 16 slots, the ninth id
    // asks for 18 and gets 32.
    if (2 * (size_ + 1) > slots_.size()) Rehash(size_ + 1);
    for (std::size_t i = SlotOf(id);; i = (i + 1) & (slots_.size() - 1)) {
        Slot& slot = slots_[i];
        if (slot.position_plus_one == 0) {
            slot = {id, static_cast<uint32_t>(position + 1)};
            ++size_;
            return true;
        }
        if (slot.id == id) return false;
    }
}

void IdIndex::Clear() {
    slots_.clear();
    size_ = 0;
}

void IdIndex::Rehash(std::size_t count) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::bit_ceil(std::max<std::size_t>(2 * count, 16)), Slot{});
    size_ = 0;
    for (const Slot& slot : old) {
        // Insert does not call Rehash again here, because count is never below the number of ids
        // being moved.
        if (slot.position_plus_one != 0) Insert(slot.id, slot.position_plus_one - 1);
    }
}

}  // namespace game
