#pragma once
// A GameData test's world: a fresh data folder with its own machine id (so the device's
// secret is fixed), preferences open in that folder, and small live objects standing in
// for the game's progress and inventory.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/save/save_test_support.h"
#include "generated/autogen_bundle.h"
#include "save/game_data.h"
#include "save/i_persistent.h"
#include "save/persister.h"
#include "support/sync_test_support.h"
#include "support/temp_dir.h"

namespace game::save_test {

// Writes `written` into every record it saves and keeps every record it was loaded with.
class RecordingPersistent : public IPersistent {
public:
    void Load(const DataGame& data) override { loaded.push_back(data); }
    void Save(DataGame& data) override {
        data.inventory = written.inventory;
        data.progress = written.progress;
        data.timeRewards = written.timeRewards;
        data.buffs = written.buffs;
    }

    DataGame written;
    std::vector<DataGame> loaded;
};

// The record's MessagePack, to compare records by every field.
inline std::vector<uint8_t> PackedOf(DataGame game) { return sync_test::WriteStruct(game); }

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.Path() / "data");
        engine_test::WriteText(dir.Path() / "machine-id", "0123456789abcdef0123456789abcdef\n");
        engine::ApplicationConfig config;
        config.dataDir = (dir.Path() / "data").string();
        config.machineIdPath = (dir.Path() / "machine-id").string();
        engine::Application::Configure(config);
        engine::PlayerPrefs::Open(dir.Path() / "data");
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        engine::Application::Reset();
    }

    // The file's record, read with this device's secret.
    PersistError LoadFile(DataSave& into, const std::filesystem::path& path) const {
        return Persister::LoadFromFile(into, path, GameData::DeviceSecret(),
                                       &AutogenBundle::createById);
    }

    engine_test::TempDir dir;
    std::filesystem::path file = dir.Path() / "saves" / "game.dat";
};

}  // namespace game::save_test
