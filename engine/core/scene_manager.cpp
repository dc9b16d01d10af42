/*
 * Keeps the scenes the game was built with and the ones now open, and moves between them.
 * LoadScene builds at once, while the async calls queue a request that Update carries out. Both
 * ways end in Build, which fills a scene completely before waking its objects, and in Unload,
 * which puts them to rest before destroying them. Game code runs inside these steps, so the lists
 * and the active scene are brought up to date before it is called where it could look at them.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/internal/lifecycle.h"

namespace engine {
namespace {
// Managers nest: each one restores its predecessor when destroyed, so the last created must go
// first.
SceneManager* g_scenes = nullptr;
}

SceneManager::SceneManager() : previous_(g_scenes) { g_scenes = this; }

SceneManager::~SceneManager() {
    // Close every object while the engine still runs, newest scene first.
    while (!scenes_.empty()) Unload(*scenes_.back());
    // Closed last, so its objects outlast those of the ordinary scenes.
    if (persistent_) Unload(*persistent_);
    g_scenes = previous_;
}

SceneManager& SceneManager::Current() {
    if (!g_scenes) throw NullReferenceException("No engine is running: there are no scenes.");
    return *g_scenes;
}

// The index returned is the position in the list, which is only appended to, so it stays valid.
// Names must be unique because IndexOf stops at the first match.
int SceneManager::AddToBuild(SceneDefinition definition) {
    if (definition.name.empty()) throw std::invalid_argument("definition: a scene needs a name");
    if (IndexOf(definition.name) >= 0) {
        throw std::invalid_argument("definition: the scene '" + definition.name + "' is already built in");
    }
    definitions_.push_back(std::move(definition));
    return static_cast<int>(definitions_.size()) - 1;
}

int SceneManager::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < definitions_.size(); ++i) {
        if (definitions_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) throw std::invalid_argument("name: no scene '" + std::string(name) + "' in the build");
    return Build(index, mode);
}

Scene& SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= buildSceneCount()) {
        throw std::invalid_argument("buildIndex: " + std::to_string(buildIndex) + " is not in the build");
    }
    return Build(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) throw std::invalid_argument("name: no scene '" + std::string(name) + "' in the build");
    return LoadSceneAsync(index, mode);
}

// A bad index throws here, at the call, and not later in Update.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= buildSceneCount()) {
        throw std::invalid_argument("buildIndex: " + std::to_string(buildIndex) + " is not in the build");
    }
    const SceneDefinition& definition = definitions_[static_cast<size_t>(buildIndex)];
    auto operation = std::make_shared<AsyncOperation>();
    // Preparation starts with the request. A null poll means there is nothing to wait for, and
    // Update counts the load as ready.
    SceneDefinition::Preparation poll = definition.prepare ? definition.prepare() : nullptr;
    loads_.push_back({buildIndex, mode, std::move(poll), operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto operation = std::make_shared<AsyncOperation>();
    unloads_.push_back({&scene, operation});
    return operation;
}

Scene& SceneManager::Build(int buildIndex, LoadSceneMode mode) {
    const SceneDefinition& definition = definitions_[static_cast<size_t>(buildIndex)];
    // The old scenes are gone before the new one exists. The persistent scene is not in scenes_
    // and so survives.
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) Unload(*scenes_.back());
    }
    scenes_.push_back(std::make_unique<Scene>(definition.name, buildIndex));
    Scene& scene = *scenes_.back();
    // A build function may itself load a scene; the outer one is put back afterwards, so its later
    // objects still land in it.
    Scene* outer = building_;
    building_ = &scene;
    try {
        if (definition.build) definition.build(scene);
    } catch (...) {
        // A failed build leaves no half-filled scene behind. In Single mode the earlier scenes are
        // already closed by then.
        building_ = outer;
        Unload(scene);
        throw;
    }
    building_ = outer;
    // Set before the objects wake, so their code already finds the scene loaded and, in Single
    // mode, active.
    scene.loaded_ = true;
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || !active_) active_ = &scene;
    // Every object of the scene exists now; wake them in hierarchy order.
    for (size_t i = 0; i < scene.roots_.size(); ++i) Lifecycle::Refresh(*scene.roots_[i]);
    return scene;
}

// The scene is destroyed on return, so references to it end here. The second loop relies on
// DestroyNow taking the root out of roots_.
void SceneManager::Unload(Scene& scene) {
    scene.loaded_ = false;
    // All roots are refreshed with the scene marked unloaded before the first is destroyed. The
    // size is read anew each turn, as the calls may change the list.
    for (size_t i = 0; i < scene.roots_.size(); ++i) Lifecycle::Refresh(*scene.roots_[i]);
    while (!scene.roots_.empty()) Lifecycle::DestroyNow(*scene.roots_.back());
    Remove(scene);
}

void SceneManager::Remove(Scene& scene) {
    if (&scene == persistent_.get()) {
        persistent_.reset();
        return;
    }
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    // Held until the function returns, so the scene is destroyed only after the list and active_
    // have stopped referring to it.
    auto owned = std::move(*it);
    scenes_.erase(it);
    // The oldest scene left takes over, or none.
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

// There is no build step, so the scene counts as loaded at once, and it becomes active only when
// no other is.
Scene& SceneManager::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), -1));
    Scene& scene = *scenes_.back();
    scene.loaded_ = true;
    if (!active_) active_ = &scene;
    return scene;
}

// Refuses a scene that is still being built, and the persistent scene, which is not in the list.
bool SceneManager::SetActiveScene(Scene& scene) {
    const bool known = std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (!known || !scene.loaded_) return false;
    active_ = &scene;
    return true;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) {
        throw std::out_of_range("index: scene " + std::to_string(index) + " of " + std::to_string(sceneCount()));
    }
    return scenes_[static_cast<size_t>(index)].get();
}

// When several open scenes share a name, the oldest is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

// Made on first use.
Scene& SceneManager::persistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        persistent_->loaded_ = true;
    }
    return *persistent_;
}

// Leaves out scenes that are being built or unloaded; the persistent scene comes last.
std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        if (scene->loaded_) loaded.push_back(scene.get());
    }
    if (persistent_) loaded.push_back(persistent_.get());
    return loaded;
}

// The scene being built comes first, so what its build function creates lands there even while
// another is active. With no scene at all, one is created and becomes active.
Scene& SceneManager::TargetScene() {
    if (building_) return *building_;
    if (!active_) return CreateScene("Untitled");
    return *active_;
}

// Unloads are carried out before loads, each reported done before its callback runs.
void SceneManager::Update() {
    for (auto& unload : unloads_) {
        if (GetSceneByName(unload.scene->name()) == unload.scene) Unload(*unload.scene);
        unload.operation->progress_ = 1;
        unload.operation->done_ = true;
        if (unload.operation->completed) unload.operation->completed(*unload.operation);
    }
    unloads_.clear();

    // Every load prepares at once; they activate one at a time, in the order asked.
    for (auto& load : loads_) {
        const float ready = load.poll ? std::clamp(load.poll(), 0.0f, 1.0f) : 1.0f;
        // Preparation fills the first nine tenths: half ready shows 0.45, fully ready exactly 0.9,
        // which the test below lets through. The rest comes with activation.
        load.operation->progress_ = 0.9f * ready;
    }
    while (!loads_.empty()) {
        PendingLoad& next = loads_.front();
        // A load that is not ready, or not allowed to activate, also holds back those queued
        // behind it.
        if (next.operation->progress_ < 0.9f || !next.operation->allowActivation_) break;
        // Taken out of the queue before building, because the build may queue further loads and a
        // reference into the list would not survive that.
        PendingLoad load = std::move(next);
        loads_.erase(loads_.begin());
        Scene& scene = Build(load.buildIndex, load.mode);
        // Filled in before the callback, which can then use the scene.
        load.operation->scene_ = &scene;
        load.operation->progress_ = 1;
        load.operation->done_ = true;
        if (load.operation->completed) load.operation->completed(*load.operation);
    }
}

}  // namespace engine
