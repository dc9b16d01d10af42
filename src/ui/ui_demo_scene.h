#pragma once
// The scene of `triform --ui-demo`: the game's UI root over a plain camera, showing the
// widget window and, above it over the dimmer, the pop-up.

#include "engine/core/scene.h"

namespace game {

inline constexpr const char* kUiDemoSceneName = "UiDemo";

void BuildUiDemoScene(engine::Scene& scene);

}  // namespace game
