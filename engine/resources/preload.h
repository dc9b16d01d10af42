#pragma once
// A scene's preparation that loads the resources it will need in the background, so
// that building the scene finds them cached.

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"

namespace engine {

// Starts loading every path at once and returns the poll SceneManager calls: the share
// of loads finished, 1 when all are (and for an empty list). A path that holds nothing
// or fails to load is logged and counts as finished; using it later fails again with
// its own error.
SceneDefinition::Preparation PreloadResources(const std::vector<std::string>& paths);

}  // namespace engine
