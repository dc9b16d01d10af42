/*
 * Opens, swaps and closes the scene that shows one bonus layout. Choose() stores the index in
 * current_, and Build() reads it when the scene is built, so the choice has to come before the
 * load. The state is static and outlives the scenes: overGame_ decides whether a load replaces
 * everything or is laid over the paused game, and pausedGame_ and gameScene_ hold what Leave()
 * needs to bring that game back.
 */
#include "bonus/bonus_stage.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "save/save_load_operations.h"
#include "util/assets.h"
#include "util/null_resources_load_exception.h"

namespace game {
namespace {

const BonusLayoutList& List() {
    return *Assets::Load<BonusLayoutList>(kBonusLayoutsPath);
}

}  // namespace

void BonusStage::AddScene(engine::SceneManager& scenes) { scenes.AddToBuild({kBonusSceneName, nullptr, Build}); }

int BonusStage::LayoutCount() { return static_cast<int>(List().layouts.size()); }

void BonusStage::Choose(int index) {
    const int count = LayoutCount();
    // With an empty list count is 0 and no index passes.
    if (index < 0 || index >= count) {
        throw std::out_of_range("index: the bonus stage has layouts 0 to " + std::to_string(count - 1) + ", not " +
                                std::to_string(index));
    }
    current_ = index;
}

// Only computes the index; current_ changes in Choose(). With three layouts, 0 gives 1 and 2 gives
// (2 + 1) % 3 = 0.
int BonusStage::NextIndex() { return (current_ + 1) % LayoutCount(); }

void BonusStage::Open(int index) {
    Choose(index);
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (!overGame_) {
        scenes.LoadSceneAsync(kBonusSceneName);
        return;
    }
    // The old stage is looked up by name, so this goes before the load, which brings in another
    // scene of the same name.
    UnloadStage();
    auto load = scenes.LoadSceneAsync(kBonusSceneName, engine::LoadSceneMode::Additive);
    // The scene exists only once the load is done, so it can be made the active one no sooner.
    load->completed = [](engine::AsyncOperation& done) {
        if (done.scene()) engine::SceneManager::Current().SetActiveScene(*done.scene());
    };
}

void BonusStage::OpenOverGame(int index, const engine::GameObject* keep) {
    // Checked before anything is switched off: a bad index throws and leaves the game running.
    Choose(index);
    engine::SceneManager& scenes = engine::SceneManager::Current();
    // Only the first opening records the game. Later the active scene may be the stage itself, and
    // recording it would lose the way back.
    if (!overGame_) {
        overGame_ = true;
        engine::Scene* game = scenes.GetActiveScene();
        gameScene_ = game ? game->name() : "";
        // The persistent scene's roots are gathered too, as they do not belong to the active
        // scene.
        std::vector<engine::GameObject*> roots = scenes.persistentScene().GetRootGameObjects();
        if (game) {
            for (engine::GameObject* root : game->GetRootGameObjects()) roots.push_back(root);
        }
        for (engine::GameObject* root : roots) {
            // Roots already off are not listed, so Leave() does not switch on something the game
            // had off.
            if (root == keep || !root->activeSelf()) continue;
            root->SetActive(false);
            pausedGame_.emplace_back(root);
        }
    }
    Open(index);
}

void BonusStage::UnloadStage() {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (engine::Scene* stage = scenes.GetSceneByName(kBonusSceneName)) scenes.UnloadSceneAsync(*stage);
}

void BonusStage::Leave() {
    if (!overGame_) return;
    overGame_ = false;
    UnloadStage();
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (engine::Scene* game = scenes.GetSceneByName(gameScene_)) scenes.SetActiveScene(*game);
    for (const engine::Ref<engine::GameObject>& paused : pausedGame_) {
        // An object destroyed in the meantime leaves an empty reference and is passed over.
        if (paused) paused->SetActive(true);
    }
    pausedGame_.clear();
    // Build() sets the time scale to 0, and the player may leave without pressing Start; the game
    // would otherwise come back frozen.
    engine::Time::SetTimeScale(1);
}

void BonusStage::Build(engine::Scene& /*scene*/) {
    const BonusLayoutList& list = List();
    const engine::Ref<engine::GameObject>& layout = list.layouts.at(static_cast<size_t>(current_));
    if (!layout) {
        throw NullResourcesLoadException("The bonus layout " + std::to_string(current_) + " of " + kBonusLayoutsPath +
                                         " is missing.");
    }
    // The copy takes the template's own name, without the mark that instantiating adds.
    engine::GameObject::Instantiate(*layout)->SetName(layout->name());
    // Records the layout as the current one but passes the finished-level count through unchanged;
    // ButtonScript::NextLevel() is what raises it.
    SaveLoadOperations::SaveGame(current_, SaveLoadOperations::NumberLevel());
    // Paused behind the start card until the player starts.
    engine::Time::SetTimeScale(0);
}

void BonusLayoutList::RegisterFields() {
    engine::ComponentRegistry::Register<BonusLayoutList>("BonusLayoutList").Field("layouts", &BonusLayoutList::layouts);
}

}  // namespace game
