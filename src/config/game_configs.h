#pragma once
// The one place that ties the config loader to the game's generated config classes, and
// loads the bundle the game ships.

#include <memory>
#include <string_view>

#include "config/config_classes.h"
#include "config/configs.h"

namespace game {

// Resource path of the bundle built from data/config.
inline constexpr std::string_view CONFIG_BUNDLE_PATH = "ext_config/configs/packed_bundle";

// The generated classes as the loader needs them: AutogenBundle's factory and class
// hierarchy, and ConfBase's id and strid.
ConfigClasses GameConfigClasses();

// An empty Configs over the generated classes.
std::unique_ptr<Configs> CreateGameConfigs();

// The shipped bundle's table read into a new Configs: NullResourcesLoadException when the
// resource is missing, GameException with the loader's message when it is malformed.
std::unique_ptr<Configs> LoadGameConfigs();

}  // namespace game
