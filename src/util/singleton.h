#pragma once
// The two ways a service exists once: a component placed in a scene and found on first
// use (Singleton), or a component made on first use on an object of its own
// (LazySingleton). Both survive scene loads once they are known.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"

namespace game {

// Base of a scene component that exists once. `T` is the component class itself.
// Instance() finds it in the loaded scenes; it never creates one and gives null when
// there is none.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (!instance_) {
            T* found = engine::SceneManager::Current().FindObjectOfType<T>();
            if (found) {
                instance_ = found;
                engine::GameObject::DontDestroyOnLoad(found->gameObject());
            }
        }
        return instance_.Get();
    }

private:
    static inline engine::Ref<T> instance_;
};

// Base of a component made on first use, on a new object named after the class with
// " (singleton)". `T` names itself with `static constexpr const char* kClassName`.
template <class T>
class LazySingleton : public engine::Component {
public:
    static T* Instance() {
        if (!lazyInstance_) lazyInstance_ = CreateSingleton();
        return lazyInstance_.Get();
    }

private:
    static T* CreateSingleton() {
        engine::GameObject* holder =
            engine::GameObject::Create(std::string(T::kClassName) + " (singleton)");
        engine::GameObject::DontDestroyOnLoad(holder);
        return holder->AddComponent<T>();
    }

    static inline engine::Ref<T> lazyInstance_;
};

}  // namespace game
