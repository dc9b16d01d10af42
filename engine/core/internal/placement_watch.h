#pragma once
// Lets a subsystem hear which objects moved instead of re-reading every object it keeps
// (physics keeps a list of the colliders whose place changed since its last sync). A
// watcher on a transform hears a change of that transform's local values or parent, of
// an ancestor's, and of its object's layer. Within one round a watcher hears a move at
// least once; a change of the watched objects' place after NewRound is heard again, and
// a transform's own watchers hear of a new parent even when they heard of a move already.
// A turn of the watched transform itself, about its own origin, is told apart: it leaves
// the object's world position and scale as they were (a spinning coin).
// Watching is done on the main thread; objects built on loading threads are not watched
// yet, and their changes stop at the first check.

#include <atomic>
#include <cstdint>

namespace engine {

class Transform;

enum class PlacementChange : uint8_t {
    TurnedInPlace,  // only the watched transform's own rotation changed
    Moved,          // anything else, or a turn together with something else
};

class PlacementWatcher {
public:
    virtual void PlacementChanged(PlacementChange change) = 0;

protected:
    ~PlacementWatcher() = default;
};

class PlacementWatch {
public:
    static void Add(Transform& transform, PlacementWatcher& watcher);
    static void Remove(Transform& transform, PlacementWatcher& watcher);
    // Called when a watcher has read every place it heard of: later changes are heard anew.
    static void NewRound() { round_.fetch_add(1, std::memory_order_relaxed); }
    static uint64_t Round() { return round_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> round_{1};  // 0 means "not heard in any round"
};

}  // namespace engine
