#pragma once
// The player's preference store: small integers and texts by key (sound and vibration
// switches, bookkeeping of the last save). Kept in "prefs.json" in the data folder; every
// change is written at once and atomically, so a crash never leaves half a file.
// Until Open, and after Close, the store lives in memory only.

#include <filesystem>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // The store's file in the data folder.
    static constexpr const char* kFileName = "prefs.json";

    // Loads dataDir/prefs.json, replacing what the store held. A missing file gives an
    // empty store. A damaged one (not JSON, or not an object of integers and texts) is
    // moved aside to "prefs.json.damaged-<unix seconds>" and logged as an error, and the
    // store starts empty.
    static void Open(const std::filesystem::path& dataDir);
    // Forgets the file and every value.
    static void Close();

    // A key that holds a text reads as the default here, and an integer key does in
    // GetString.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store now. Changes are already written as they happen; this retries after
    // a failed write. Failures are logged, never thrown; the values stay in memory.
    static void Save();
};

}  // namespace engine
