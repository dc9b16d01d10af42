#pragma once
// A piece of behaviour or data attached to a GameObject. Subclasses override the hooks
// they need; the frame loop calls them in this order: Awake (when the component is
// created on an active object, or when its object first becomes active), OnEnable, Start
// (before its first frame), then each frame FixedUpdate (zero or more times), Update,
// routines, LateUpdate. OnDisable and OnDestroy close its life.

#include <memory>
#include <vector>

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

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;            // OnEnable called and not yet OnDisable
    bool destroyPending_ = false;
    int updateSlot_ = -1;           // index in the frame loop's list, -1 when not in it
    std::vector<RoutinePromise*> routines_;
};

}  // namespace engine
