/*
 * Replaces the global settings with values from a JSON file, either all of the file's values or
 * none. A single table ties each accepted name to a typed pointer to its static field, and the
 * pointer's type decides which JSON type the setting takes. LoadOverrides reads and parses the
 * file, converts and checks each value into a pending list, and only then writes through the
 * pointers. RestoreDefaults writes back a snapshot of the built-in values, matched to the table by
 * position.
 */
#include "util/settings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/file_io.h"
#include "engine/platform/prefs.h"

namespace game {
namespace {

using Slot = std::variant<std::string*, uint32_t*, bool*>;
using Value = std::variant<std::string, uint32_t, bool>;

// The name is only a view, so it must point at text that outlives the table, as the string
// literals below do.
struct Entry {
    std::string_view name;
    Slot slot;
};

// A new setting needs a row here and the array size raised with it. A size larger than the number
// of rows would leave an entry with a null pointer, which Capture would then dereference. The
// table is a function's static so that it is built on first use, in time for kDefaults.
const std::array<Entry, 25>& Entries() {
    static const std::array<Entry, 25> entries{{
        {"PACKAGE_ID", &Settings::PACKAGE_ID},
        {"PACKAGE_ID_FULL", &Settings::PACKAGE_ID_FULL},
        {"DATA_FILE", &Settings::DATA_FILE},
        {"IOS_APP_ID", &Settings::IOS_APP_ID},
        {"FACEBOOK_APP_ID", &Settings::FACEBOOK_APP_ID},
        {"TENJIN_KEY", &Settings::TENJIN_KEY},
        {"GAME_COMPANY_NAME", &Settings::GAME_COMPANY_NAME},
        {"GAME_PROJECT_NAME", &Settings::GAME_PROJECT_NAME},
        {"CLIENT_APP_NAME", &Settings::CLIENT_APP_NAME},
        {"CLIENT_APP_ICON", &Settings::CLIENT_APP_ICON},
        {"VERSION", &Settings::VERSION},
        {"VERSION_CODE", &Settings::VERSION_CODE},
        {"VERSION_REV_NUMBER", &Settings::VERSION_REV_NUMBER},
        {"VERSION_REV_HASH", &Settings::VERSION_REV_HASH},
        {"VERSION_BRANCH", &Settings::VERSION_BRANCH},
        {"CONNECT_PURCHASING", &Settings::CONNECT_PURCHASING},
        {"OFFLINE_REWARD_ENABLE", &Settings::OFFLINE_REWARD_ENABLE},
        {"DAILY_REWARD_ENABLE", &Settings::DAILY_REWARD_ENABLE},
        {"ADS_MEDIATION_KEY", &Settings::ADS_MEDIATION_KEY},
        {"ADS_BANNER_UNIT", &Settings::ADS_BANNER_UNIT},
        {"ADS_INTERSTITIAL_UNIT", &Settings::ADS_INTERSTITIAL_UNIT},
        {"ADS_REWARD_UNIT", &Settings::ADS_REWARD_UNIT},
        {"NET_TIME_URL", &Settings::NET_TIME_URL},
        {"PRIVACY_URL", &Settings::PRIVACY_URL},
        {"TERMS_OF_SERVICE_URL", &Settings::TERMS_OF_SERVICE_URL},
    }};
    return entries;
}

// The values come out in table order, each holding the same type as its field, which is what
// RestoreDefaults and Assign rely on.
std::vector<Value> Capture() {
    std::vector<Value> values;
    for (const Entry& entry : Entries()) {
        std::visit([&](auto* field) { values.emplace_back(*field); }, entry.slot);
    }
    return values;
}

// Taken before anything can change a setting: the header's inline defaults are
// initialised before this file's own statics.
const std::vector<Value> kDefaults = Capture();

// The value must hold the field's own type, otherwise std::get throws std::bad_variant_access;
// Capture and Convert both produce matching types.
void Assign(const Entry& entry, const Value& value) {
    std::visit([&](auto* field) { *field = std::get<std::remove_pointer_t<decltype(field)>>(value); }, entry.slot);
}

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw SettingsException(file.string() + ": " + what);
}

Value Convert(const std::filesystem::path& file, const Entry& entry, const nlohmann::json& json) {
    const std::string name(entry.name);
    if (std::holds_alternative<std::string*>(entry.slot)) {
        if (!json.is_string()) Fail(file, name + " must be a text");
        return json.get<std::string>();
    }
    if (std::holds_alternative<bool*>(entry.slot)) {
        if (!json.is_boolean()) Fail(file, name + " must be true or false");
        return json.get<bool>();
    }
    // The parser stores -1 as signed and 1.0 as floating point, so the first test refuses both.
    // 4294967296 passes it and is stopped by the range test, before the cast below could wrap it
    // to 0.
    if (!json.is_number_unsigned() || json.get<uint64_t>() > UINT32_MAX) {
        Fail(file, name + " must be a whole number from 0 to 4294967295");
    }
    return static_cast<uint32_t>(json.get<uint64_t>());
}

// The save lives in the data folder under a name of its own: a path could write the
// player's progress anywhere, and another file's name would have the two overwrite each
// other.
void CheckDataFileName(const std::filesystem::path& file, const std::string& name,
                       const std::vector<std::string>& other_data_files) {
    const std::string why = "DATA_FILE must be a plain file name in the data folder, not \"" + name + "\"";
    // A zero byte is refused because system calls taking C strings would end the name there.
    // "game.dat" passes, while "saves/game.dat" does not.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        Fail(file, why);
    }
    if (name == engine::PlayerPrefs::kFileName || name == Settings::kFileName ||
        std::find(other_data_files.begin(), other_data_files.end(), name) != other_data_files.end()) {
        Fail(file, "DATA_FILE must not be \"" + name + "\", the name of another file of the game");
    }
}

}  // namespace

void Settings::LoadOverrides(const std::filesystem::path& file, const std::vector<std::string>& other_data_files) {
    std::string text;
    const engine::IoResult read = engine::ReadWholeFile(file, text, kMaxFileBytes);
    // Only a file that does not exist means "no overrides"; every other read failure is reported.
    if (read.errorNumber == ENOENT) return;
    if (!read.Ok()) throw SettingsException(read.message);

    // With exceptions turned off, malformed text gives a discarded value, so the error can be
    // raised as a SettingsException naming the file.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) Fail(file, "is not valid JSON");
    if (!json.is_object()) Fail(file, "must hold one JSON object of settings");

    // Everything is checked before anything changes, so a bad file leaves the defaults.
    std::vector<std::pair<const Entry*, Value>> changes;
    for (const auto& [key, value] : json.items()) {
        const Entry* found = nullptr;
        for (const Entry& entry : Entries()) {
            if (entry.name == key) found = &entry;
        }
        if (!found) Fail(file, "unknown setting \"" + key + "\"");
        Value converted = Convert(file, *found, value);
        // Slots compare by type and address, so this picks out the one field whatever its name in
        // the table. The default name is not checked, only one that the file supplies.
        if (found->slot == Slot(&Settings::DATA_FILE)) CheckDataFileName(file, std::get<std::string>(converted), other_data_files);
        changes.emplace_back(found, std::move(converted));
    }
    // Settings the file doesn't mention keep their current values; they are not reset to the
    // defaults first.
    for (const auto& [entry, value] : changes) Assign(*entry, value);
}

// Must not be called from another file's static initialiser, where kDefaults may still be empty.
void Settings::RestoreDefaults() {
    for (size_t i = 0; i < Entries().size(); ++i) Assign(Entries()[i], kDefaults[i]);
}

}  // namespace game
