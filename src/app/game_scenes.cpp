#include "app/game_scenes.h"

#include <stdexcept>

#include "app/g.h"
#include "app/loader.h"
#include "util/assets.h"

namespace game {
namespace {

// The screen and the Loader are separate roots: the Loader is kept across scene loads
// once it is looked up, and the screen must still go when the loader scene is unloaded.
void BuildLoaderScene(engine::Scene& /*scene*/) {
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
    auto* screen = Assets::Create<engine::GameObject>(kLoaderScreenPath);
    screen->SetName("LoaderScreen");
    loader->_view = screen->GetComponent<LoaderView>();
    if (!loader->_view) throw std::runtime_error(std::string(kLoaderScreenPath) + " has no LoaderView");
}

void BuildGameScene(engine::Scene& /*scene*/) { engine::GameObject::Create("G")->AddComponent<G>(); }

}  // namespace

void AddGameScenes(engine::SceneManager& scenes) {
    scenes.AddToBuild({kLoaderSceneName, nullptr, BuildLoaderScene});
    scenes.AddToBuild({G::kGameSceneName, nullptr, BuildGameScene});
}

}  // namespace game
