/*
 * Builds, copies, finds and destroys trees of game objects, and runs the component hooks that go
 * with each change. Ownership runs from a scene's roots through children to components, and
 * callers get raw pointers. Creating, attaching and activating all end in Lifecycle::Refresh,
 * which works out activeInHierarchy_ and calls Awake, OnEnable or OnDisable down the tree. Destroy
 * only queues; the engine later calls DestroyNow, which runs the closing hooks before the memory
 * is released. Hooks may re-enter this code, so flags are set before a hook is called and checked
 * again after it.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/internal/lifecycle.h"
#include "engine/core/internal/placement_watch.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

ReflectedReferenceRemapper g_reflected_remapper = nullptr;

// Copies a tree depth first, recording each original and its copy in the map. The copy has no
// scene, so Refresh computes it as inactive and no Awake runs while references still point at the
// originals.
std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map,
                                      std::vector<Component*>& copied) {
    auto copy = std::make_unique<GameObject>(original.name());
    map.Add(&original, copy.get());
    copy->SetLayer(original.layer());
    copy->transform().SetLocalPosition(original.transform().localPosition());
    copy->transform().SetLocalRotation(original.transform().localRotation());
    copy->transform().SetLocalScale(original.transform().localScale());
    if (!original.activeSelf()) copy->SetActive(false);
    for (const auto& component : original.components()) {
        // Such a component gets no entry in the map either.
        if (component->destroyPending()) continue;
        auto duplicate = GameObject::CloneComponent(*component);
        map.Add(component.get(), duplicate.get());
        copied.push_back(duplicate.get());
        copy->AddComponent(std::move(duplicate));
    }
    for (int i = 0; i < original.transform().childCount(); ++i) {
        const GameObject& child = *original.transform().GetChild(i)->gameObject();
        copy->AddChild(CloneTree(child, map, copied));
    }
    return copy;
}

}  // namespace

void SetReflectedReferenceRemapper(ReflectedReferenceRemapper remapper) {
    g_reflected_remapper = remapper;
}
ReflectedReferenceRemapper GetReflectedReferenceRemapper() { return g_reflected_remapper; }

// --- GameObject ---

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children go first, then the components, newest first; a look-up from their
    // destructors searches what is left.
    transform_.children_.clear();
    unclassifiedComponents_ = true;
    while (!components_.empty()) components_.pop_back();
}

// Returns a pointer the caller does not own: the parent or the target scene holds the object.
// Under a parent, AddChild has already refreshed it, and the Refresh at the end finds nothing to
// change.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        parent->gameObject()->AddChild(std::move(object));
    } else {
        Scene& scene = SceneManager::Current().TargetScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    Lifecycle::Refresh(*raw);
    return raw;
}

// Caches the first component, in the order they were added, whose class is marked as a rectangle,
// or null when there is none. DestroyNow calls it after removing the cached one.
void GameObject::FindRectTransform() {
    rectTransform_ = nullptr;
    for (const auto& component : components_) {
        if (component->componentClass_ && component->componentClass_->rectTransform) {
            rectTransform_ = component.get();
            return;
        }
    }
}

void GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    // Attached first, because Refresh derives the child's state from its parent.
    AddChildWithoutRefresh(std::move(child));
    Lifecycle::Refresh(*raw);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("layer: " + std::to_string(layer) + " is outside 0..31");
    }
    if (layer_ == layer) return;
    layer_ = layer;
    transform_.NotifyOwnWatchers(PlacementChange::Moved);
}

// Under an inactive parent only the flag changes: Refresh finds the same activeInHierarchy_ and
// calls no hooks.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::Refresh(*this);
}

// Only a root carries scene_, as attaching a child clears it, so the answer comes from the top of
// the tree. It is null for a tree that was never placed in a scene.
Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("component: null");
    Component* raw = component.get();
    // The component is linked and stored before Awake, so that Awake can already reach its object
    // and the components beside it.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (!raw->componentClass_) {
        unclassifiedComponents_ = true;
    } else if (raw->componentClass_->rectTransform && !rectTransform_) {
        rectTransform_ = raw;
    }
    if (activeInHierarchy_) {
        // Set before the call, so that a Refresh triggered from inside Awake does not call Awake
        // again.
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have changed all of this. If it calls SetEnabled(false) and then
        // SetEnabled(true), for instance, the component is already live and a second Enable would
        // list it twice.
        if (raw->enabled_ && activeInHierarchy_ && !raw->live_ && !raw->destroyPending_) {
            Lifecycle::Enable(*raw);
        }
    }
    return raw;
}

std::unique_ptr<Component> GameObject::CloneComponent(const Component& original) {
    if (!original.componentClass_) {
        throw std::logic_error(std::string("A component of type ") + typeid(original).name() +
                               " cannot be copied: it was not added through AddComponent<T>.");
    }
    auto copy = original.componentClass_->cloner(original);
    // Component's copy constructor leaves this null. Without it AddComponent would treat the copy
    // as unclassified, and copying the copy would throw.
    copy->componentClass_ = original.componentClass_;
    return copy;
}

// Works in two passes: a component may refer to an object that is copied after it, so references
// are remapped only once the map is complete. The result belongs to no scene, and the caller owns
// it.
std::unique_ptr<GameObject> GameObject::Clone(const GameObject& original) {
    CloneMap map;
    std::vector<Component*> copied;
    auto copy = CloneTree(original, map, copied);
    for (Component* component : copied) {
        if (g_reflected_remapper) g_reflected_remapper(*component, map);
        component->RemapReferences(map);
    }
    return copy;
}

// Puts a copy under the parent, or at the root of the target scene, and refreshes it last, so that
// Awake runs with references and placement already set. Without a parent, worldPositionStays has
// no effect and the original's local values become the copy's world values.
GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent,
                                    bool worldPositionStays) {
    auto copy = Clone(original);
    copy->name_ = original.name_ + "(Clone)";

    GameObject* raw = copy.get();
    if (parent) {
        const Vector3 position = original.transform_.position();
        const Quaternion rotation = original.transform_.rotation();
        parent->gameObject()->AddChildWithoutRefresh(std::move(copy));
        // Take an original at local x = 1 under a parent at x = 5, copied under a parent at x =
        // 10, with no rotation or scale. The copy stays at world x = 6 when this is set and lands
        // at 11 otherwise. Scale is not adjusted in either case.
        if (worldPositionStays) {
            raw->transform_.SetPosition(position);
            raw->transform_.SetRotation(rotation);
        }
    } else {
        Scene& scene = SceneManager::Current().TargetScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(copy));
    }
    Lifecycle::Refresh(*raw);
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
    GameObject* copy = Instantiate(original, parent, false);
    copy->transform_.SetPosition(position);
    copy->transform_.SetRotation(rotation);
    return copy;
}

// Links the child in without running hooks, so a caller can finish placing it first and must then
// call Refresh. The watchers counted below the child are added to its new ancestors, and its world
// placement is marked stale because it now depends on this parent.
void GameObject::AddChildWithoutRefresh(std::unique_ptr<GameObject> child) {
    child->scene_ = nullptr;
    child->transform_.parent_ = &transform_;
    if (child->transform_.watchersBelow_ > 0) transform_.CountWatchersUp(child->transform_.watchersBelow_);
    child->transform_.MarkWorldStale();
    transform_.children_.push_back(std::move(child));
}

void GameObject::Destroy(Object* target, float delaySeconds) {
    if (!target) return;
    if (auto* object = dynamic_cast<GameObject*>(target); object && !object->scene()) {
        LogError("Destroy: '" + object->name() + "' is a template, not an object in a scene.");
        return;
    }
    Engine::Current().QueueDestroy(*target, delaySeconds);
}

// Moves the whole tree the object belongs to, not just the object, into the persistent scene. No
// Refresh follows, so no hooks run because of the move.
void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) throw std::invalid_argument("object: null");
    GameObject* root = object->transform_.root()->gameObject();
    Scene& persistent = SceneManager::Current().persistentScene();
    Scene* from = root->scene_;
    if (!from || from == &persistent) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [root](const auto& o) { return o.get() == root; });
    // Ownership is taken out first; erasing the entry while it still held the root would destroy
    // the tree.
    auto owned = std::move(*it);
    from->roots_.erase(it);
    root->scene_ = &persistent;
    persistent.roots_.push_back(std::move(owned));
}

// Searches the loaded scenes in order and returns the first active match. A name is looked for at
// every depth. A path is split at its first slash: "UI/Panel/Title" needs a root called "UI", and
// Transform::Find gets "Panel/Title".
GameObject* GameObject::Find(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    for (Scene* scene : SceneManager::Current().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (slash != std::string_view::npos) {
                if (root->name() != nameOrPath.substr(0, slash)) continue;
                Transform* found = root->transform_.Find(nameOrPath.substr(slash + 1));
                if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
                continue;
            }
            std::vector<GameObject*> stack{root};
            while (!stack.empty()) {
                GameObject* current = stack.back();
                stack.pop_back();
                // Everything below an inactive object is inactive too, so the whole branch is
                // skipped.
                if (!current->activeInHierarchy()) continue;
                if (current->name() == nameOrPath) return current;
                const auto& children = current->transform_.children_;
                // Pushed in reverse so that the first child is popped first, which visits the tree
                // in hierarchy order.
                for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
            }
        }
    }
    return nullptr;
}

// --- Lifecycle ---

void Lifecycle::Refresh(GameObject& object) {
    // An object is active when its own flag is set, its parent is active (for a root, its scene is
    // loaded) and it is not being destroyed.
    const Transform* parent = object.transform_.parent();
    const bool parent_active = parent ? parent->gameObject()->activeInHierarchy_
                                      : object.scene_ != nullptr && object.scene_->loaded_;
    const bool active = object.activeSelf_ && parent_active && !object.destroyPending_;
    // The children depend on this value, so when it is unchanged the branch below needs no visit.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;

    // Components added by these hooks are handled by AddComponent itself.
    const size_t count = object.components_.size();
    // The second bound guards against hooks that remove components during the loop.
    for (size_t i = 0; i < count && i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.destroyPending_) continue;
        if (active) {
            if (!component.awoken_) {
                component.awoken_ = true;
                component.Awake();
            }
            // Awake may have deactivated the object, in which case a nested Refresh has already
            // handled it.
            if (component.enabled_ && object.activeInHierarchy_ && !component.live_) Enable(component);
        } else {
            // Routines are stopped here and not in Disable, so SetEnabled(false) alone does not
            // stop them.
            component.StopAllRoutines();
            if (component.live_) Disable(component);
        }
    }
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        Refresh(*object.transform_.children_[i]);
    }
}

void Lifecycle::Enable(Component& component) {
    // Set before OnEnable, so that a hook which disables its own component is seen as live and
    // gets the matching OnDisable.
    component.live_ = true;
    Engine& engine = Engine::Current();
    engine.AddLive(component);
    component.OnEnable();
    if (!component.started_) engine.QueueStart(component);
}

void Lifecycle::Disable(Component& component) {
    // Cleared before OnDisable, so that a hook which deactivates the object does not cause a
    // second Disable.
    component.live_ = false;
    Engine::Current().RemoveLive(component);
    component.OnDisable();
}

// Runs the closing hooks without freeing anything. The pending flag comes first so that SetEnabled
// in a hook cannot bring the component back, and OnDestroy is called only if Awake was.
void Lifecycle::Close(Component& component) {
    component.destroyPending_ = true;
    component.StopAllRoutines();
    if (component.live_) Disable(component);
    if (component.awoken_) component.OnDestroy();
}

void Lifecycle::Close(GameObject& object) {
    // With both flags set before the hooks, SetActive(true) cannot revive the object, and a
    // component added now is not awoken.
    object.destroyPending_ = true;
    object.activeInHierarchy_ = false;
    // The size is read each turn, so components added by closing hooks are closed too.
    for (size_t i = 0; i < object.components_.size(); ++i) Close(*object.components_[i]);
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        Close(*object.transform_.children_[i]);
    }
}

void Lifecycle::DestroyNow(GameObject& object) {
    Ref<GameObject> alive(&object);
    Close(object);
    if (!alive) return;  // a closing hook destroyed it already
    auto* siblings = object.transform_.Siblings();
    if (!siblings) return;  // a free object belongs to whoever made it
    auto it = std::find_if(siblings->begin(), siblings->end(),
                           [&object](const auto& o) { return o.get() == &object; });
    if (it == siblings->end()) return;
    // Taken out of the list before it is freed, so that code run by the destructors finds a list
    // without this object.
    auto owned = std::move(*it);
    siblings->erase(it);
    owned.reset();
}

void Lifecycle::DestroyNow(Component& component) {
    GameObject* object = component.gameObject_;
    Ref<Component> alive(&component);
    Close(component);
    if (!alive || !object) return;
    auto& components = object->components_;
    auto it = std::find_if(components.begin(), components.end(),
                           [&component](const auto& c) { return c.get() == &component; });
    if (it == components.end()) return;
    components.erase(it);
    // The component is gone by now and only its address is compared; the cache passes to the next
    // rectangle, if there is one.
    if (object->rectTransform_ == &component) object->FindRectTransform();
}

}  // namespace engine
