/*
 * Loads the level catalogue through the game's own configuration and turns level types into the
 * names the generated enum data gives them.
 */
#include "levels/catalogue.h"

#include "config/game_configs.h"
#include "engine/resources/resources.h"
#include "generated/autogen_bundle.h"
#include "generated/configs.h"

namespace game::levels {

std::vector<LevelData> ReadCatalogue(const std::filesystem::path& assets) {
    // The root must be set first, because LoadGameConfigs is given no path.
    engine::Resources::SetRoot(assets / "Resources");
    const std::unique_ptr<Configs> configs = LoadGameConfigs();
    return LevelSettings(*configs->Get<ConfGameLevels>("@game_levels")).GetAll();
}

std::string LevelTypeName(EnumLevelType type) {
    if (const EnumInfo* info = AutogenBundle::FindEnum("EnumLevelType")) {
        for (const EnumValueInfo& value : info->values) {
            if (value.value == static_cast<int32_t>(type)) return std::string(value.name);
        }
    }
    // A type absent from the enum data still gets a label, its number.
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace game::levels
