#pragma once
// An engine with the game's components registered and a service root holding a config
// bundle with the opponents' nicknames.

#include <memory>
#include <string>
#include <vector>

#include "app/g.h"
#include "app/level_components.h"
#include "config/configs.h"
#include "config/game_configs.h"
#include "engine/core/game_object.h"
#include "engine/engine_fixture.h"
#include "engine/templates/engine_components.h"
#include "generated/configs.h"
#include "save/hash.h"

namespace opponentstest {

class OpponentsTest : public enginetest::EngineTest {
protected:
    OpponentsTest() {
        engine::RegisterEngineComponents();
        game::RegisterLevelComponents();
    }

    // A service root whose config holds exactly these nicknames.
    void GiveNicknames(std::vector<std::string> nicknames) {
        auto configs = std::shared_ptr<game::Configs>(game::CreateGameConfigs());
        auto opponents = std::make_shared<game::ConfOpponents>();
        opponents->nicknames = std::move(nicknames);
        game::ConfEntry entry;
        entry.class_id = game::ConfOpponents::STATIC_CLASS_ID;
        entry._conf = opponents;
        entry.status = game::ConfEntry::ST_RESOLVED;
        entry.id = game::Configs::ID("@opponents");
        configs->Add(entry.id, entry, game::Hash::CRC32("@opponents"));
        engine::GameObject::Create("G")->AddComponent<game::G>()->SetConfigs(configs);
    }
};

}  // namespace opponentstest
