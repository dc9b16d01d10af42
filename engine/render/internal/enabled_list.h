#pragma once
// The enabled components of one kind, in the order they were enabled: how the renderer
// finds cameras, lights and renderers without walking the scene. A component joins in
// OnEnable and leaves in OnDisable, which the engine always calls before it goes.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    static const std::vector<T*>& Items() { return items(); }
    static void Add(T* item) { items().push_back(item); }
    static void Remove(T* item) { std::erase(items(), item); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
