/*
 * Registers the components and opens the preferences in a temporary directory before each test,
 * then clears the shared settings and preferences after it. A test that needs names calls
 * GiveNicknames before generating one, since that call publishes the configs through a new service
 * root and then loads the settings from them.
 */
#pragma once
// An engine with the game's components registered, and game settings whose opponents'
// configuration holds the nicknames a test gives.

#include <memory>
#include <string>
#include <vector>

#include "app/g.h"
#include "app/game_settings.h"
#include "config/configs.h"
#include "config/game_configs.h"
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "generated/configs.h"
#include "save/hash.h"
#include "startup/game_components.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace opponentstest {

class OpponentsTest : public enginetest::EngineTest {
protected:
    OpponentsTest() {
        game::RegisterAllComponents();
        engine::PlayerPrefs::Open(dir.Path());
    }
    ~OpponentsTest() override {
        game::GameSettings::Reset();
        engine::PlayerPrefs::Close();
    }

    // A service root whose config holds exactly these nicknames.
    void GiveNicknames(std::vector<std::string> nicknames) {
        auto configs = std::shared_ptr<game::Configs>(game::CreateGameConfigs());
        auto opponents = std::make_shared<game::ConfOpponents>();
        opponents->nicknames = std::move(nicknames);
        game::ConfEntry entry;
        entry.class_id = game::ConfOpponents::STATIC_CLASS_ID;
        entry._conf = opponents;
        // Marked as resolved because the object is already attached and has nothing to be read
        // from.
        entry.status = game::ConfEntry::ST_RESOLVED;
        entry.id = game::Configs::ID("@opponents");
        configs->Add(entry.id, entry, game::Hash::CRC32("@opponents"));
        engine::GameObject::Create("G")->AddComponent<game::G>()->SetConfigs(configs);
        game::GameSettings::Load(game::ConfGameLevels{}, game::ConfGameBuffs{});
    }

private:
    // Members are destroyed after the destructor's body, so the preferences are closed before
    // their directory goes.
    engine_test::TempDir dir;
};

}  // namespace opponentstest
