#pragma once
// The instances of a component class that lists itself from its Awake to its OnDestroy:
// for code that would otherwise search the scene for them every frame. (A component on
// an object switched off after it woke stays listed.)

#include <algorithm>
#include <vector>

namespace game {

template <class T>
class LiveList {
public:
    static void Add(T& item) { Items().push_back(&item); }
    static void Remove(T& item) { std::erase(Items(), &item); }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace game
