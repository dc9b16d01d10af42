#pragma once
// The instances of a component class that lists itself from its Awake to its OnDestroy:
// for code that would otherwise search the scene for them every frame. (A component on
// an object switched off after it woke stays listed; one gone without its OnDestroy
// reads as null.)

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace game {

template <class T>
class LiveList {
public:
    static void Add(T& item) { Items().emplace_back(&item); }
    static void Remove(T& item) {
        std::erase_if(Items(), [&item](const engine::Ref<T>& listed) { return !listed || listed.Get() == &item; });
    }
    static const std::vector<engine::Ref<T>>& All() { return Items(); }

private:
    static std::vector<engine::Ref<T>>& Items() {
        static std::vector<engine::Ref<T>> items;
        return items;
    }
};

}  // namespace game
