#pragma once
// Helpers of the save tests: a record's MessagePack, loading a file into a fresh record,
// and capturing the game log.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/save_test_records.h"
#include "save/persister.h"
#include "support/sync_test_support.h"
#include "util/log.h"

namespace game::save_test {

inline constexpr std::string_view kSecret = "device-secret";

// The MessagePack the store writes for a record, to compare records by.
inline std::vector<uint8_t> PackedOf(TestSave& save) { return sync_test::WriteStruct(save); }

struct Loaded {
    PersistError result;
    TestSave save;
};

inline Loaded LoadTestSave(const std::filesystem::path& path, std::string_view secret = kSecret) {
    Loaded loaded;
    loaded.result = Persister::LoadFromFile(loaded.save, path, secret, &CreateTestRecord);
    return loaded;
}

// Collects the game log's info and warning lines while it lives.
class GameLogCapture {
public:
    GameLogCapture() {
        Log::on_info = [this](const std::string& line) { lines.push_back(line); };
        Log::on_warn = [this](const std::string& line) { lines.push_back(line); };
    }
    ~GameLogCapture() {
        Log::on_info = nullptr;
        Log::on_warn = nullptr;
    }
    GameLogCapture(const GameLogCapture&) = delete;
    GameLogCapture& operator=(const GameLogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};

// The names in folder, sorted.
inline std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace game::save_test
