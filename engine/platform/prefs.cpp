/*
 * Holds the preferences in one process-wide Store and mirrors it to a JSON file. Open fills the
 * store from the file, reads are answered from memory, and a change updates the map and then
 * rewrites the whole file through Write. The public methods and the Set and Get templates lock the
 * store's mutex, while the helpers that take a Store& expect it to be locked already. A damaged
 * file is moved aside before anything is written in its place.
 */
#include "engine/platform/prefs.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/file_io.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The mutex guards all the other members. It is not recursive, so code that holds it must not call
// a PlayerPrefs method.
struct Store {
    std::mutex mutex;
    Values values;
    std::filesystem::path file;  // empty: memory only
    // False when a damaged file could not be moved aside: writing would destroy it.
    bool mayWrite = true;
};

// Created on first use, so the store works before Open has been called.
Store& TheStore() {
    static Store store;
    return store;
}

std::string ToJson(const Values& values) {
    // Starting from an explicit object makes an empty store "{}". A default json value would be
    // written as "null", which Parse refuses.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& v) { document[entry.first] = v; }, entry.second);
    }
    return document.dump(2) + "\n";
}

// Fills values from text; on failure says why.
bool Parse(const std::string& text, Values& values, std::string& why) {
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        why = "not JSON";
        return false;
    }
    if (!document.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_unsigned() && value.get<uint64_t>() <= INT_MAX) {
            values.emplace(key, static_cast<int>(value.get<uint64_t>()));
        } else if (value.is_number_integer() && !value.is_number_unsigned() &&
                   value.get<int64_t>() >= INT_MIN && value.get<int64_t>() <= INT_MAX) {
            values.emplace(key, static_cast<int>(value.get<int64_t>()));
        } else {
            // One bad value fails the whole document. Entries already added stay in values, so the
            // caller must discard them.
            why = "the value of \"" + key + "\" is neither a 32-bit integer nor a text";
            return false;
        }
    }
    return true;
}

// The first free name "prefs.json.damaged-<unix seconds>", with "-2", "-3"... added when
// an earlier damaged file of the same second is there, so none is overwritten.
std::filesystem::path DamagedName(const std::filesystem::path& file) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::string base = file.string() + ".damaged-" + std::to_string(seconds);
    std::filesystem::path candidate = base;
    std::error_code error;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, error));
         ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

void MoveAside(Store& store, const std::string& why) {
    const std::filesystem::path aside = DamagedName(store.file);
    std::error_code error;
    std::filesystem::rename(store.file, aside, error);
    if (error) {
        // The damaged file keeps its name, so Write is blocked until Open or Close resets the
        // flag.
        store.mayWrite = false;
        LogError("PlayerPrefs.Open: '" + store.file.string() + "' is damaged (" + why +
                 ") and could not be moved to '" + aside.string() + "': " + error.message() +
                 "; changes stay in memory so that the file is kept");
        return;
    }
    LogError("PlayerPrefs.Open: '" + store.file.string() + "' is damaged (" + why +
             "); moved it to '" + aside.string() + "' and starting empty");
}

void Write(Store& store) {
    // No file is set before Open or after Close, so there is nothing to write and nothing to log.
    if (store.file.empty()) return;
    if (!store.mayWrite) {
        LogError("PlayerPrefs: not saved: the damaged '" + store.file.string() +
                 "' is still in the way");
        return;
    }
    // The whole map is written each time, so one successful write also saves changes that an
    // earlier failed write left in memory only.
    const IoResult result = WriteFileAtomically(store.file, ToJson(store.values));
    if (!result.Ok()) LogError("PlayerPrefs: not saved: " + result.message);
}

// Keys and texts end up in JSON, which holds UTF-8 only.
void RequireUtf8(const std::string& text, const char* name) {
    // dump throws type_error on invalid UTF-8. Testing here, before the store changes, keeps a
    // text that ToJson could not write out of the map.
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::type_error&) {
        throw std::invalid_argument(std::string("PlayerPrefs: ") + name + " is not valid UTF-8");
    }
}

template <class T>
void Set(const std::string& key, T value) {
    RequireUtf8(key, "key");
    if constexpr (std::is_same_v<T, std::string>) RequireUtf8(value, "value");
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const auto it = store.values.find(key);
    // An equal value of the same type causes no write, so setting it again does not retry a failed
    // save. Integer 1 and text "1" differ and do replace each other.
    if (it != store.values.end() && it->second == Value(value)) return;
    store.values.insert_or_assign(key, Value(std::move(value)));
    Write(store);
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    const auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    // get_if gives null when the key holds the other type, which leads to the default.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    // Clears a block left by an earlier file, since the flag belongs to the file being opened.
    store.mayWrite = true;
    store.file = dataDir / PlayerPrefs::kFileName;

    std::string text;
    const IoResult read = ReadWholeFile(store.file, text, kMaxPreferencesBytes);
    // A missing file is the normal first run: the store stays empty and nothing is logged.
    if (read.errorNumber == ENOENT) return;
    std::string why = read.message;
    Values loaded;
    // Parse fills a separate map, so a file that fails halfway leaves no values in the store. A
    // read error other than ENOENT is handled like damaged content, with the read's message as the
    // reason.
    if (read.Ok() && Parse(text, loaded, why)) {
        store.values = std::move(loaded);
        return;
    }
    MoveAside(store, why);
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.values.clear();
    store.file.clear();
    store.mayWrite = true;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Removing an absent key leaves the file untouched.
    if (store.values.erase(key) > 0) Write(store);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (store.values.empty()) return;
    store.values.clear();
    Write(store);
}

void PlayerPrefs::Save() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Writes even when nothing has changed, unlike the setters.
    Write(store);
}

}  // namespace engine
