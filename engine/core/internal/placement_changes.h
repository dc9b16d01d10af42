#pragma once
// A count of every change to where objects are and how physics filters them: a
// transform's local values or parent, and an object's layer. Physics queries compare it
// with the count at their last sync and skip the sync when nothing moved in between.
// Objects may be built on loading threads, so the count is atomic.

#include <atomic>
#include <cstdint>

namespace engine {

class PlacementChanges {
public:
    static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }
    static uint64_t Count() { return count_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> count_{0};
};

}  // namespace engine
