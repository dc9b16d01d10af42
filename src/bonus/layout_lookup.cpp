/*
 * Searches down from the root of the caller's hierarchy, and turns to the global search when
 * nothing there has the name or the match is already being destroyed.
 */
#include "bonus/layout_lookup.h"

#include "util/game_object_extensions.h"

namespace game {

engine::GameObject* FindInLayout(engine::Transform& from, std::string_view name) {
    if (engine::Transform* own = FindRecursive(*from.root(), name); own && !own->gameObject()->destroyPending()) {
        return own->gameObject();
    }
    return engine::GameObject::Find(name);
}

}  // namespace game
