#pragma once
// Typed loading and instantiation of resources by resource path ("Main/Game",
// "Levels/Level12"), synchronously and asynchronously. T is GameObject, TextAsset or a
// component type: loading a template as a component type gives its root's component,
// creating one gives the copy's component.

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "util/null_resources_load_exception.h"

namespace game {

class Assets {
public:
    // NullResourcesLoadException "File <path> not found." when there is no T at path.
    template <class T>
    static T* Load(std::string_view path) {
        T* resource = engine::Resources::Load<T>(path);
        if (!resource) ThrowNotFound(path);
        return resource;
    }

    // Every T directly in the folder; NullResourcesLoadException when there is none.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view path) {
        std::vector<T*> resources = engine::Resources::LoadAll<T>(path);
        if (resources.empty()) ThrowNotFound(path);
        return resources;
    }

    // Yields null when there is no T at path; a failure while loading faults the task
    // with NullResourcesLoadException "File <path> not found." (the cause is logged).
    template <class T>
    static engine::Task<T*> LoadAsync(std::string path) {
        return engine::Resources::ReadAsync(path, engine::Resources::KindFor<T>())
            .Then([path](const ReadTask& read) { return FinishLoad<T>(path, read); });
    }

    // A copy of the resource at path in the active scene. engine::NullReferenceException
    // "Asset at path "<path>" not found" when there is no T at path.
    template <class T>
    static T* Create(std::string_view path) {
        T* original = engine::Resources::Load<T>(path);
        if (!original) {
            throw engine::NullReferenceException("Asset at path \"" + std::string(path) + "\" not found");
        }
        return Copy(*original);
    }

    // A copy of obj; engine::NullReferenceException when obj is null.
    template <class T>
    static T* Create(T* obj) {
        if (!obj) throw engine::NullReferenceException("Asset is null, it cant be instantiated");
        return Copy(*obj);
    }

    // Create(Load(path)), kept across scene loads.
    template <class T>
    static T* CreateImmortal(std::string_view path) {
        return KeepAcrossLoads(Create(Load<T>(path)));
    }

    // Create(obj), kept across scene loads.
    template <class T>
    static T* CreateImmortal(T* obj) {
        return KeepAcrossLoads(Create(obj));
    }

    // LoadAsync(path), then a copy of what it yields. A null result fails in the
    // instantiation (engine::NullReferenceException).
    template <class T>
    static engine::Task<T*> CreateAsync(std::string path) {
        return engine::Resources::ReadAsync(path, engine::Resources::KindFor<T>())
            .Then([path](const ReadTask& read) { return CopyOrFail(FinishLoad<T>(path, read)); });
    }

    // CreateAsync(path), then kept across scene loads.
    template <class T>
    static engine::Task<T*> CreateImmortalAsync(std::string path) {
        return engine::Resources::ReadAsync(path, engine::Resources::KindFor<T>())
            .Then([path](const ReadTask& read) { return KeepAcrossLoads(CopyOrFail(FinishLoad<T>(path, read))); });
    }

private:
    using ReadTask = engine::Task<engine::Resources::ReadResource>;

    [[noreturn]] static void ThrowNotFound(std::string_view path);
    // Logs why an asynchronous load failed before its error is replaced by "not found".
    static void LogLoadFailure(std::string_view path, const std::exception_ptr& error);
    static engine::GameObject* KeepAcrossLoads(engine::GameObject* instance);

    // What LoadAsync yields, on the main thread once the files are read.
    template <class T>
    static T* FinishLoad(const std::string& path, const ReadTask& read) {
        try {
            return engine::Resources::As<T>(engine::Resources::Finish(*read.Result()));
        } catch (...) {
            LogLoadFailure(path, std::current_exception());
            ThrowNotFound(path);
        }
    }

    template <class T>
    static T* Copy(const T& original) {
        static_assert(std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Component, T>,
                      "only templates and their components are instantiated");
        return engine::GameObject::Instantiate(original);
    }

    template <class T>
    static T* CopyOrFail(T* original) {
        if (!original) throw engine::NullReferenceException("The object to instantiate is null.");
        return Copy(*original);
    }

    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static T* KeepAcrossLoads(T* instance) {
        KeepAcrossLoads(instance->gameObject());
        return instance;
    }
};

}  // namespace game
