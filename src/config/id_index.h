#pragma once
// A map from 32-bit ids to entry positions, held in one array (open addressing with
// linear probing). The bundle's table fills it with thousands of ids at start-up, which
// a node-based map would allocate one node at a time. Entries are never removed.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class IdIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Room for count ids in all without growing.
    void Reserve(std::size_t count);
    // The position stored under id, or kNone.
    std::size_t Find(uint32_t id) const;
    bool Contains(uint32_t id) const { return Find(id) != kNone; }
    // Stores position under id; false, changing nothing, when id is already there.
    bool Insert(uint32_t id, std::size_t position);
    void Clear();
    std::size_t Size() const { return size_; }

private:
    struct Slot {
        uint32_t id = 0;
        uint32_t position_plus_one = 0;  // 0: the slot is free
    };

    std::size_t SlotOf(uint32_t id) const;
    // Rebuilds the slots with room for count ids at most half full.
    void Rehash(std::size_t count);

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace game
