/*
 * Finds objects in a transform hierarchy and changes or tests their layer, active state, parent,
 * height and name. A missing child makes GetChild throw through Error::Verify, whereas
 * FindRecursive reports a miss as null, which FindLevelPlayer uses to fall back to a wider search.
 */
#include "util/game_object_extensions.h"

#include <regex>

#include "util/error.h"

namespace game {

engine::Transform& GetChild(engine::Transform& object, std::string_view name) {
    engine::Transform* child = object.Find(name);
    Error::Verify(child != nullptr, "Child not found {0}", std::string(name));
    return *child;
}

engine::GameObject& GetChild(engine::GameObject& object, std::string_view name) {
    return *GetChild(object.transform(), name).gameObject();
}

// Depth first, the object itself before its children. Below a root, an object matches only if its
// parent's Find returns that very object; a root has no parent to ask, so its name is compared
// directly.
engine::Transform* FindRecursive(engine::Transform& object, std::string_view name) {
    const engine::Transform* parent = object.parent();
    const bool matches = parent ? parent->Find(name) == &object : object.gameObject()->name() == name;
    if (matches) return &object;
    for (int i = 0; i < object.childCount(); ++i) {
        if (engine::Transform* found = FindRecursive(*object.GetChild(i), name)) return found;
    }
    return nullptr;
}

engine::GameObject* FindLevelPlayer(engine::Transform& from) {
    if (engine::Transform* own = FindRecursive(*from.root(), "Player")) {
        // A player already due for destruction is passed over, and the engine-wide Find decides
        // instead.
        if (!own->gameObject()->destroyPending()) return own->gameObject();
    }
    return engine::GameObject::Find("Player");
}

void SetLayerRecursive(engine::GameObject& object, int layer, int except_layer) {
    // Stops the whole branch: children of an object on except_layer keep their layers too.
    if (object.layer() == except_layer) return;
    object.SetLayer(layer);
    engine::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        SetLayerRecursive(*transform.GetChild(i)->gameObject(), layer, except_layer);
    }
}

void Show(engine::GameObject& object) { object.SetActive(true); }
void Hide(engine::GameObject& object) { object.SetActive(false); }

void SetParent(engine::GameObject& object, engine::Transform* parent, bool worldPosStays) {
    object.transform().SetParent(parent, worldPosStays);
}

bool CompareLayers(const engine::GameObject& object, int mask) {
    // The remainder keeps the shift within 0 to 31, so layer 33 tests bit 1.
    const unsigned bit = 1u << (static_cast<unsigned>(object.layer()) % 32u);
    return (static_cast<unsigned>(mask) & bit) != 0;
}

void SetPositionY(engine::GameObject& object, float y) {
    engine::Vector3 position = object.transform().position();
    position.y = y;
    object.transform().SetPosition(position);
}

std::string ClearName(std::string_view name) {
    // Greedy, from the first "(" to the last ")": "Box (1) big (Clone)" leaves "Box ", and the
    // loop below drops the space.
    static const std::regex kBracketed(R"(\(.*\))", std::regex::icase);
    std::string cleared = std::regex_replace(std::string(name), kBracketed, "");
    for (std::string_view piece : {"(", ")", "Clone", " "}) {
        for (size_t at = cleared.find(piece); at != std::string::npos; at = cleared.find(piece, at)) {
            cleared.erase(at, piece.size());
        }
    }
    return cleared;
}

void ClearName(engine::GameObject& object) { object.SetName(ClearName(object.name())); }

}  // namespace game
