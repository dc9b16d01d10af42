#pragma once
// The scenes the game is built with: the loader scene first (build index 0), which
// shows the loading screen and brings in the "game" scene holding the service root G.

#include "engine/core/scene_manager.h"

namespace game {

inline constexpr const char* kLoaderSceneName = "Loader";
// The loading screen's template: a canvas with the progress bar and its LoaderView.
inline constexpr const char* kLoaderScreenPath = "Scenes/LoaderScreen";

// Adds the loader scene and the "game" scene to the build list, in that order.
void AddGameScenes(engine::SceneManager& scenes);

}  // namespace game
