/*
 * Joins the generated class registry to the config loader and fills a new Configs from the bundle
 * asset. The stream is moved into the Configs, which needs it later to decode entries.
 */
#include "config/game_configs.h"

#include "engine/resources/text_asset.h"
#include "generated/autogen_bundle.h"
#include "generated/configs.h"
#include "util/assets.h"
#include "util/memory_stream.h"

namespace game {

ConfigClasses GameConfigClasses() {
    // The parts are matched by position: factory, hierarchy test, then ConfBase access.
    return {&AutogenBundle::createById, &AutogenBundle::IsSameOrDerived,
            &ConfBaseFieldsOf<ConfBase>};
}

std::unique_ptr<Configs> CreateGameConfigs() {
    return std::make_unique<Configs>(GameConfigClasses());
}

std::unique_ptr<Configs> LoadGameConfigs() {
    const engine::TextAsset* bundle = Assets::Load<engine::TextAsset>(CONFIG_BUNDLE_PATH);
    MemoryStream stream;
    stream.Write(bundle->bytes());
    std::unique_ptr<Configs> configs = CreateGameConfigs();
    // Strict verification: a malformed table throws instead of answering false.
    configs->Load(std::move(stream));
    return configs;
}

}  // namespace game
