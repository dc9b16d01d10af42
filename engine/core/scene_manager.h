#pragma once
// Loading and unloading scenes. The game is built with a list of scene definitions; a
// scene is loaded alone or on top of the loaded ones, at once or over several frames with
// progress, and its activation can be held back until the game allows it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct SceneDefinition {
    // Starts the background work the scene needs (reading its resources) and returns a
    // poll that reports its progress in [0, 1]; 1 means ready. May be empty.
    using Preparation = std::function<float()>;

    std::string name;
    std::function<Preparation()> prepare;
    // Fills the new scene; objects created meanwhile go into it. Runs on the main thread.
    std::function<void(Scene&)> build;
};

// A scene load in progress.
class AsyncOperation {
public:
    // 0 to 0.9 while preparing, 0.9 while activation is held back, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool IsDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // The loaded scene, once done (null for unloads).
    Scene* scene() const { return scene_; }
    // Called once when the operation is done.
    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    Scene* scene_ = nullptr;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();

    // Adds a scene to the build list; returns its build index.
    int AddToBuild(SceneDefinition definition);
    int buildSceneCount() const { return static_cast<int>(definitions_.size()); }

    // Throws std::invalid_argument for a name or index that is not in the build list.
    Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects at the end of the frame; done in the next frame.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    // An empty scene made at run time (build index -1).
    Scene& CreateScene(std::string name);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene& scene);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    // The scene of objects marked to survive scene loads.
    Scene& persistentScene();

    // Every loaded scene, the persistent one last.
    std::vector<Scene*> LoadedScenes() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Where objects created without a parent go: the scene being built, else the active one.
    Scene& TargetScene();

    // Advances the loads in progress; the frame loop calls it once per frame.
    void Update();

private:
    struct PendingLoad {
        int buildIndex;
        LoadSceneMode mode;
        SceneDefinition::Preparation poll;
        std::shared_ptr<AsyncOperation> operation;
    };
    struct PendingUnload {
        Scene* scene;
        std::shared_ptr<AsyncOperation> operation;
    };

    int IndexOf(std::string_view name) const;
    Scene& Build(int buildIndex, LoadSceneMode mode);
    void Unload(Scene& scene);
    void Remove(Scene& scene);

    std::vector<SceneDefinition> definitions_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<PendingLoad> loads_;
    std::vector<PendingUnload> unloads_;
    SceneManager* previous_ = nullptr;
};

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (T* found : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
        }
    }
    return out;
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    for (Scene* scene : LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
