#pragma once
// The bookkeeping behind activation and destruction: who gets Awake, OnEnable, OnDisable
// and OnDestroy when an object changes state. Internal to the engine.

namespace engine {

class Component;
class GameObject;

class Lifecycle {
public:
    // Recomputes "active in hierarchy" for object and its subtree and calls the hooks of
    // every component whose state changes.
    static void Refresh(GameObject& object);
    static void Enable(Component& component);
    static void Disable(Component& component);
    // Runs the closing hooks of the subtree, then frees it.
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);

private:
    static void Close(GameObject& object);
    static void Close(Component& component);
};

}  // namespace engine
