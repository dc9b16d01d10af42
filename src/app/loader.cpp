/*
 * Runs two strands: Awake starts a routine that brings the game scene in beside the loader scene,
 * while Load and Close wait for callers to run start-up steps and remove the screen. Both strands
 * report through Show, so the bar holds the last amount either of them set.
 */
#include "app/loader.h"

#include <algorithm>

#include "engine/core/scene_manager.h"

namespace game {

void Loader::Awake() { StartRoutine(SceneRoutine()); }

engine::Routine Loader::SceneRoutine() {
    auto& scenes = engine::SceneManager::Current();
    auto load = scenes.LoadSceneAsync(kGameSceneName, engine::LoadSceneMode::Additive);
    load->SetAllowSceneActivation(false);
    // Activation is still held back here, so the wait is on progress; isDone is awaited only once
    // activation is allowed.
    co_await engine::Until{[&load] { return load->progress() >= 0.9f; }};
    Show(0.1f);
    load->SetAllowSceneActivation(true);
    co_await engine::Until{[&load] { return load->isDone(); }};
    scenes.SetActiveScene(*load->scene());
}

engine::Routine Loader::Load(ILoading* target, float progress) {
    if (target) {
        co_await target->Load();
    } else {
        co_await engine::NextFrame{};
    }
    // Only the lower end is limited here: -0.2 becomes 0, while 0.4 passes unchanged.
    Show(std::max(0.0f, progress));
}

void Loader::Close() {
    auto& scenes = engine::SceneManager::Current();
    if (scenes.sceneCount() <= 1) return;
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        engine::Scene* scene = scenes.GetSceneAt(i);
        // The loader scene is found by build index, not by its place in the list, and the walk
        // ends once its unload is requested.
        if (scene->buildIndex() == kSceneBuildIndex) {
            scenes.UnloadSceneAsync(*scene);
            return;
        }
    }
}

void Loader::Show(float amount) {
    // The view goes with the loader scene; a loader kept across loads may outlive it.
    if (_view) _view->SetAmount(amount);
}

engine::Routine NullLoader::Load(ILoading* /*target*/, float /*progress*/) { co_await engine::NextFrame{}; }

}  // namespace game
