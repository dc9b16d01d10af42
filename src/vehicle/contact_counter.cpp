#include "vehicle/contact_counter.h"

#include <algorithm>

namespace game {

bool ContactCounter::Enter(const engine::Collider& other) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.collider == &other; });
    if (it != contacts_.end()) {
        ++it->count;
        return false;
    }
    contacts_.push_back({&other, 1});
    return true;
}

bool ContactCounter::Exit(const engine::Collider& other) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.collider == &other; });
    // An exit without an entry (the pair began before this body listened) counts as the last.
    if (it == contacts_.end()) return true;
    if (--it->count > 0) return false;
    contacts_.erase(it);
    return true;
}

}  // namespace game
