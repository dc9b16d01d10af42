#pragma once
// The game's identity and service keys. Each has a built-in default; a player or a
// packager may replace any of them in `settings.json` in the data folder (a flat JSON
// object of the names below), read once at start before anything uses them. The ad,
// social and attribution keys and the network-time address are empty by default, so a
// plain build talks to no outside service.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "util/game_exception.h"

namespace game {

// A settings file that cannot be used; the message names the file and the setting.
class SettingsException : public GameException {
public:
    using GameException::GameException;
};

struct Settings {
    static inline std::string PACKAGE_ID = "com.triform.game";
    static inline std::string PACKAGE_ID_FULL = "com.triform.game";
    static inline std::string DATA_FILE = "game.dat";
    static inline std::string IOS_APP_ID;
    static inline std::string FACEBOOK_APP_ID;
    static inline std::string TENJIN_KEY;
    static inline std::string GAME_COMPANY_NAME = "Triform Games";
    static inline std::string GAME_PROJECT_NAME = "triform";
    static inline std::string CLIENT_APP_NAME = "Triform";
    static inline std::string CLIENT_APP_ICON = "Assets/Art/AppIcon/app_icon.png";
    static inline std::string VERSION = "0.01.0";
    static inline uint32_t VERSION_CODE = 100;
    static inline uint32_t VERSION_REV_NUMBER = 605;
    static inline std::string VERSION_REV_HASH = "22ccf";
    static inline std::string VERSION_BRANCH = "master";
    static inline bool CONNECT_PURCHASING = true;
    static inline bool OFFLINE_REWARD_ENABLE = false;
    static inline bool DAILY_REWARD_ENABLE = false;
    static inline std::string ADS_MEDIATION_KEY;
    static inline std::string ADS_BANNER_UNIT;
    static inline std::string ADS_INTERSTITIAL_UNIT;
    static inline std::string ADS_REWARD_UNIT;
    // The http(s) address whose "date" header gives the network time; empty: no request.
    static inline std::string NET_TIME_URL;
    // The publisher's privacy-policy and terms-of-service pages, opened from the legal
    // window (http or https only).
    static inline std::string PRIVACY_URL = "https://example.com/triform/privacy";
    static inline std::string TERMS_OF_SERVICE_URL = "https://example.com/triform/terms";

    static constexpr const char* kFileName = "settings.json";
    // The most bytes the settings file may hold.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    // Applies the values of the settings file when it exists. Unknown names, values of
    // the wrong type, malformed JSON, a DATA_FILE that is not a plain file name of its own
    // in the data folder, and a file that is not a regular one or is too big throw
    // SettingsException, and then nothing is changed. other_data_files names what else the
    // game keeps in the data folder (besides the preferences and this file), which the
    // save may not take the name of either.
    static void LoadOverrides(const std::filesystem::path& file, const std::vector<std::string>& other_data_files = {});
    // Every setting back to its built-in default.
    static void RestoreDefaults();
};

}  // namespace game
