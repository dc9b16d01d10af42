#pragma once
// A thing in a scene: a name, a layer, an active flag, a Transform and components.
// Roots are owned by their scene, children by their parent; game code holds plain
// pointers for the moment and Ref<T> handles across frames.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class RectTransform;

class GameObject final : public Object {
public:
    // A free object, in no scene: the form templates take. Game code creates objects in
    // a scene with Create or Instantiate.
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new active object in the active scene, or under parent when one is given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    int layer() const { return layer_; }
    void SetLayer(int layer);  // std::out_of_range outside 0..31

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every parent active, and in a loaded scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The scene holding this object's root; null for templates and free objects.
    Scene* scene() const;

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // A component not attached yet, made so that Instantiate can copy it: how factories
    // (the template loader's) make what they hand to AddComponent.
    template <class T, class... Args>
    static std::unique_ptr<T> MakeComponent(Args&&... args);
    // Attaches a component made elsewhere (a template loader's factory).
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The same into a list the caller keeps (cleared first), so a walk made every frame
    // allocates nothing once the list has grown.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Calls visit(T&) on each of this object's components that is a T, in order.
    template <class T, class Visit>
    void ForEachComponent(const Visit& visit) const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Searches this object, then its children depth first; inactive objects only when
    // includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- life ---
    // A copy of original with fresh components, named "<name>(Clone)", placed in the
    // active scene or under parent; Awake and OnEnable run before it returns.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    // A free copy (in no scene, not awake) with the original's name, and with references
    // inside the copied hierarchy pointed at the copies: how a template embeds another.
    static std::unique_ptr<GameObject> Clone(const GameObject& original);
    // Copies the object a component sits on and returns the copy's matching component.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T& original, Transform* parent = nullptr);

    // Destroys an object (with its children) or a component at the end of this frame,
    // or once delaySeconds of game time have passed.
    static void Destroy(Object* target, float delaySeconds = 0);
    static void Destroy(const Ref<GameObject>& target, float delaySeconds = 0) {
        Destroy(target.Get(), delaySeconds);
    }
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // The first active object with this name in the loaded scenes; a slash path
    // ("Canvas/Title") is matched from a root down.
    static GameObject* Find(std::string_view nameOrPath);

    bool destroyPending() const { return destroyPending_; }

    // Puts a free object (a template being assembled) under this one.
    void AddChild(std::unique_ptr<GameObject> child);
    // A fresh copy of a component, of its own type, with its authored fields.
    static std::unique_ptr<Component> CloneComponent(const Component& original);

private:
    void AddChildWithoutRefresh(std::unique_ptr<GameObject> child);

    friend class Lifecycle;
    friend class Transform;
    friend class Scene;
    friend class Engine;

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& source);
    // component as a T, or null: a table look-up per class after the first time.
    template <class T>
    static T* Match(Component& component);
    template <class T>
    static void Collect(const GameObject& object, bool includeInactive, std::vector<T*>& out);
    // The first RectTransform left in the list once the kept one is gone.
    void FindRectTransform();

    std::string name_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // set on roots only
    // The first RectTransform added, which GetComponent<RectTransform> hands out without a
    // search; trusted only while every component here has a known class.
    Component* rectTransform_ = nullptr;
    bool unclassifiedComponents_ = false;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
};

// --- templates ---

template <class T>
std::unique_ptr<Component> GameObject::CloneAs(const Component& source) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
    } else {
        throw std::logic_error("This component type cannot be copied by Instantiate.");
    }
}

template <class T, class... Args>
std::unique_ptr<T> GameObject::MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "MakeComponent takes component types");
    static const ComponentClass type{ComponentClass::NextIndex(), HookProbe::HooksOf<T>(), &GameObject::CloneAs<T>,
                                     std::is_base_of_v<RectTransform, T>};
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).componentClass_ = &type;
    return component;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component types");
    auto component = MakeComponent<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::Match(Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
        return &component;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        const ComponentClass* type = component.componentClass_;
        if (type && type->index < ComponentClass::kRemembered) {
            std::atomic<uint8_t>& answer = DerivesTable<T>::answers[type->index];
            uint8_t known = answer.load(std::memory_order_relaxed);
            if (known == 0) {
                known = dynamic_cast<T*>(&component) ? 1 : 2;
                answer.store(known, std::memory_order_relaxed);
            }
            return known == 1 ? static_cast<T*>(&component) : nullptr;
        }
        return dynamic_cast<T*>(&component);
    } else {
        return dynamic_cast<T*>(&component);
    }
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, RectTransform>) {
        // One being destroyed may hide a second one behind it: that takes the search.
        if (!unclassifiedComponents_ && (!rectTransform_ || !rectTransform_->destroyPending_)) {
            return static_cast<T*>(rectTransform_);
        }
    }
    for (const auto& component : components_) {
        if (component->destroyPending_) continue;
        if (T* match = Match<T>(*component)) return match;
    }
    return nullptr;
}

template <class T, class Visit>
void GameObject::ForEachComponent(const Visit& visit) const {
    for (const auto& component : components_) {
        if (component->destroyPending_) continue;
        if (T* match = Match<T>(*component)) visit(*match);
    }
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    ForEachComponent<T>([&out](T& match) { out.push_back(&match); });
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
void GameObject::Collect(const GameObject& object, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !object.activeInHierarchy_) return;
    object.ForEachComponent<T>([&out](T& match) { out.push_back(&match); });
    for (const auto& child : object.transform_.children_) Collect(*child, includeInactive, out);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
        if (T* own = GetComponent<T>()) return own;
    }
    for (const auto& child : transform_.children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(*this, includeInactive, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* GameObject::Instantiate(const T& original, Transform* parent) {
    const GameObject* source = original.gameObject();
    if (!source) throw NullReferenceException("The component to copy is not on an object.");
    GameObject* copy = Instantiate(*source, parent, false);
    const auto& from = source->components();
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i].get() == &original) return static_cast<T*>(copy->components()[i].get());
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
