#pragma once
// Scene-object helpers the game uses everywhere: child lookups, layer changes and tests,
// activation shortcuts and name clean-up.

#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace game {

// The child at a name or slash path below object; fails with "Child not found {0}".
engine::Transform& GetChild(engine::Transform& object, std::string_view name);
engine::GameObject& GetChild(engine::GameObject& object, std::string_view name);

// Depth first, the object itself first. An object matches when its parent's lookup by
// that name finds it (or, for a root, when its name is the name); null when none does.
engine::Transform* FindRecursive(engine::Transform& object, std::string_view name);

// The level's vehicle, the object named "Player", for a track object of that level: its
// own level's first, since while a level is rebuilt the previous one's vehicle is still in
// the scene until the end of the frame; else any "Player"; null when there is none.
engine::GameObject* FindLevelPlayer(engine::Transform& from);

// Sets the layer of object and its subtree, leaving out (with their subtrees) the objects
// already on except_layer; -1 leaves out nothing.
void SetLayerRecursive(engine::GameObject& object, int layer, int except_layer = -1);

void Show(engine::GameObject& object);
void Hide(engine::GameObject& object);
void SetParent(engine::GameObject& object, engine::Transform* parent, bool worldPosStays);

// The first T on the object at a name or slash path below root; null when either is missing.
template <class T>
T* FindComponent(engine::Transform& root, std::string_view path) {
    engine::Transform* found = root.Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

template <class T>
T* GetOrCreate(engine::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

// True when the physics layer mask has the bit of the object's layer.
bool CompareLayers(const engine::GameObject& object, int mask);

// Moves the object to world height y, keeping X and Z.
void SetPositionY(engine::GameObject& object, float y);

// "Coin (Clone)" -> "Coin", "Enemy (1)" -> "Enemy": the name without what instancing and
// numbering add.
std::string ClearName(std::string_view name);
void ClearName(engine::GameObject& object);

}  // namespace game
