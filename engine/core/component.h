#pragma once
// A piece of behaviour or data attached to a GameObject. Subclasses override the hooks
// they need; the frame loop calls them in this order: Awake (when the component is
// created on an active object, or when its object first becomes active), OnEnable, Start
// (before its first frame), then each frame FixedUpdate (zero or more times), Update,
// routines, LateUpdate. OnDisable and OnDestroy close its life.

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/component_class.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;
class Collider;
class Collision;

class Component : public Object {
public:
    Component() = default;
    // A copy keeps the authored state (the enabled flag and the subclass's fields) and
    // none of the runtime state: it belongs to no object yet and has not awoken.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in its hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    // Destroy was called and the end of the frame has not come yet.
    bool destroyPending() const { return destroyPending_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component: it runs at once up to its first wait.
    // It stops when the object is deactivated or destroyed. Starting one on an inactive
    // object logs a warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Fixes up references after this component was copied by Instantiate: references to
    // objects inside the copied hierarchy are pointed at their copies.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics messages, sent after a physics step to every component of both objects
    // (and of the object holding the rigid body a collider belongs to): another collider
    // entered, is still inside (once per step) or left one of this object's trigger
    // volumes, or a solid contact began.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Engine;
    friend class RoutineScheduler;
    friend class CollisionMessenger;
    friend struct HookProbe;

    GameObject* gameObject_ = nullptr;
    const ComponentClass* componentClass_ = nullptr;  // null for components not made by MakeComponent
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;            // OnEnable called and not yet OnDisable
    bool destroyPending_ = false;
    bool inFrameLoop_ = false;      // in the frame loop's hook lists
    int hookSlots_[3] = {-1, -1, -1};  // index in each hook's list, -1 when not in it
    std::vector<RoutinePromise*> routines_;
};

// Which frame hooks and physics messages the class T overrides. A hook T leaves alone is
// still Component's own, which this friend of Component may name through T; an override
// belongs to T or to a class between, or is out of reach (private), and either way is not
// Component's.
struct HookProbe {
    template <class T>
    static constexpr uint8_t HooksOf() {
        using Hook = void (Component::*)();
        uint8_t hooks = 0;
        if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<Hook>; }) hooks |= kFixedUpdateHook;
        if constexpr (!requires { { &T::Update } -> std::same_as<Hook>; }) hooks |= kUpdateHook;
        if constexpr (!requires { { &T::LateUpdate } -> std::same_as<Hook>; }) hooks |= kLateUpdateHook;
        using TriggerHook = void (Component::*)(Collider&);
        using CollisionHook = void (Component::*)(const Collision&);
        if constexpr (!requires { { &T::OnTriggerEnter } -> std::same_as<TriggerHook>; }) hooks |= kTriggerEnterHook;
        if constexpr (!requires { { &T::OnTriggerStay } -> std::same_as<TriggerHook>; }) hooks |= kTriggerStayHook;
        if constexpr (!requires { { &T::OnTriggerExit } -> std::same_as<TriggerHook>; }) hooks |= kTriggerExitHook;
        if constexpr (!requires { { &T::OnCollisionEnter } -> std::same_as<CollisionHook>; }) {
            hooks |= kCollisionEnterHook;
        }
        return hooks;
    }
};

}  // namespace engine
