/*
 * Moves game progress between the save file and the registered structures. Loading reads a local
 * and a remote record, keeps both in _lastSave and hands the local one to each structure; saving
 * collects a fresh local record from them and writes it beside the remembered remote one.
 * Structures therefore have to be registered before a load for it to reach them. Writes to the
 * file pass through SaveToDataFile, which first sets aside a file that could not be read.
 */
#include "save/game_data.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <exception>
#include <string>
#include <utility>

#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "generated/autogen_bundle.h"
#include "save/device_digest.h"
#include "save/persister.h"
#include "save/unreadable_save.h"
#include "util/error.h"
#include "util/format.h"
#include "util/log.h"
#include "util/text.h"

namespace game {
namespace {

// The keys ResetLastSuccessfulSave deletes. A key added to RememberSuccessfulSave belongs here
// too, or it survives the reset.
constexpr std::string_view kPreferenceKeys[] = {GameData::kLastSaveExtId, GameData::kLastSaveFile,
                                                GameData::kLastSaveDeviceId,
                                                GameData::kLastSaveAppVersion};

std::string Preference(std::string_view key) {
    return engine::PlayerPrefs::GetString(std::string(key));
}

}  // namespace

std::filesystem::path GameData::StateFileDir() { return engine::Application::PersistentDataPath(); }

std::filesystem::path GameData::DefaultDataFile() { return StateFileDir() / DATA_FILE; }

std::string GameData::DeviceSecret() {
    // Has to come out the same on every run, since files already written decrypt only with the
    // secret they were made with.
    return Reverse(engine::Application::DeviceUniqueIdentifier());
}

GameData::GameData(std::string client_version)
    : GameData(DefaultDataFile(), std::move(client_version)) {}

GameData::GameData(std::filesystem::path data_file, std::string client_version)
    : _dataFile(std::move(data_file)),
      _aesSecret(DeviceSecret()),
      _clientVersion(std::move(client_version)),
      _deviceIdDigest(Sha256Hex(engine::Application::DeviceUniqueIdentifier())) {}

void GameData::RegisterPersistentStructure(IPersistent* p) {
    Error::Assert(p != nullptr, "GameData.RegisterPersistentStructure: the structure is null");
    // Kept in order of registration, which is also the order of loading and saving. Duplicates are
    // not filtered, so a structure added twice is called twice.
    _persistentStructures.push_back(p);
}

void GameData::RegisterPersistentStructures(std::span<IPersistent* const> structures) {
    for (IPersistent* p : structures) RegisterPersistentStructure(p);
}

void GameData::UnregisterPersistentStructures() { _persistentStructures.clear(); }

PersistError GameData::LoadFile(DataSave& into) const {
    // Fills only the caller's record, so a failed read cannot disturb _lastSave.
    return Persister::LoadFromFile(into, _dataFile, _aesSecret, &AutogenBundle::createById);
}

LoadOrCreateResult GameData::TryLoadOrCreateNew() {
    DataSave loaded;
    const PersistError result = LoadFile(loaded);
    if (result.IsOk()) {
        _unreadableFileOnDisk = false;
        Load(loaded.local, loaded.remote);
        return {LoadOrCreateStatus::LOAD, result};
    }
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as a file
    // to keep. The error_code form avoids an exception.
    _unreadableFileOnDisk =
        std::filesystem::exists(std::filesystem::symlink_status(_dataFile, error));
    const DataGame local = CreateInitial();
    Load(local, local);
    // The status says a new game began; the result still carries the reason the file was not
    // loaded.
    return {LoadOrCreateStatus::NEW, result};
}

void GameData::Load() {
    DataSave loaded;
    // On failure _lastSave and the structures stay as they were, and no new game is created.
    if (!LoadFile(loaded).IsOk()) return;
    _unreadableFileOnDisk = false;
    Load(loaded.local, loaded.remote);
}

void GameData::Load(const DataGame& local, const DataGame& remote) {
    _lastSave.local = local;
    _lastSave.remote = remote;
    Log::Debug("GameData.Load: Loaded save with ext.id " + _lastSave.local.extId);
    for (IPersistent* structure : _persistentStructures) structure->Load(_lastSave.local);
}

// With no structures registered a save would write an empty record over real progress, so it is
// refused.
bool GameData::CanSave() const { return _forbidSaves <= 0 && !_persistentStructures.empty(); }

void GameData::FillState(DataGame& record) {
    record.reset();
    for (IPersistent* structure : _persistentStructures) structure->Save(record);
    // Written after the structures have run, so the identity of the last save wins over whatever
    // they put there.
    record.extId = _lastSave.local.extId;
    record.player.id = _lastSave.local.player.id;
}

PersistError GameData::SaveLocal() {
    // A refused save also reports Ok, so this result alone does not prove that the file was
    // written.
    if (!CanSave()) return PersistError::Ok(0);
    DataSave pair;
    FillState(pair.local);
    pair.remote = _lastSave.remote;
    return SaveToDataFile(pair);
}

PersistError GameData::KeepUnreadableFileBeforeSave() {
    if (!_unreadableFileOnDisk) return PersistError::Ok(0);
    try {
        const std::filesystem::path kept = KeepUnreadableSave(_dataFile, std::time(nullptr));
        Log::Warn("The save file could not be read; it was kept as " + kept.string());
    } catch (const std::filesystem::filesystem_error& error) {
        // Any other error leaves the flag set and stops the save, so the unreadable file is not
        // overwritten and the next save tries again.
        if (error.code() != std::errc::no_such_file_or_directory) {
            return PersistError::Fail(
                PersistCode::IO_ERR,
                std::string("IO write error: can't keep the unreadable save: ") + error.what());
        }
        // Gone meanwhile: nothing is left to protect.
    }
    _unreadableFileOnDisk = false;
    return PersistError::Ok(0);
}

PersistError GameData::SaveToDataFile(DataSave& data) {
    PersistError kept = KeepUnreadableFileBeforeSave();
    if (!kept.IsOk()) {
        Log::Warn("Saved to file: " + _dataFile.string() + ", " + kept.ToString());
        return kept;
    }
    return Persister::SaveToFile(data, _dataFile, _aesSecret);
}

void GameData::ForbidSaves() {
    // Calls nest: after two ForbidSaves it takes two AllowSaves, or one ResetForbidSaves, before
    // SaveLocal writes again.
    ++_forbidSaves;
    Log::Debug(Format("ForbidSaves, counter: {0}", _forbidSaves));
}

void GameData::AllowSaves() {
    // Stops at zero, so a surplus AllowSaves cannot cancel a later ForbidSaves.
    if (_forbidSaves > 0) --_forbidSaves;
    Log::Debug(Format("AllowSaves, counter: {0}", _forbidSaves));
}

void GameData::ResetForbidSaves() {
    _forbidSaves = 0;
    Log::Debug("All saves allowed");
}

void GameData::RememberSuccessfulSave() {
    engine::PlayerPrefs::SetString(std::string(kLastSaveExtId), _lastSave.local.extId);
    engine::PlayerPrefs::SetString(std::string(kLastSaveFile), _dataFile.string());
    engine::PlayerPrefs::SetString(std::string(kLastSaveDeviceId), _deviceIdDigest);
    engine::PlayerPrefs::SetString(std::string(kLastSaveAppVersion), _clientVersion);
}

std::string GameData::GetLastSuccessfulSaveExtId() const { return Preference(kLastSaveExtId); }

void GameData::ResetLastSuccessfulSave() {
    for (std::string_view key : kPreferenceKeys) engine::PlayerPrefs::DeleteKey(std::string(key));
}

PersistError GameData::ResetProgress(bool preserve_identity) {
    // Copied out first, because CreateInitial replaces the record that holds them.
    const std::string ext_id = _lastSave.local.extId;
    const uint32_t player_id = _lastSave.local.player.id;
    _lastSave.local = CreateInitial();
    if (preserve_identity) {
        _lastSave.local.extId = ext_id;
        _lastSave.local.player.id = player_id;
    } else {
        ResetLastSuccessfulSave();
    }
    _lastSave.remote.reset();
    // Goes past CanSave, so a reset is written even while saves are forbidden.
    PersistError result = SaveToDataFile(_lastSave);
    if (result.IsOk()) Log::Warn("Progress was reset");
    // Done even when the write failed. The structures still hold the old progress, and with none
    // registered SaveLocal cannot write it back.
    UnregisterPersistentStructures();
    return result;
}

DataGame GameData::CreateInitial() {
    DataGame record;
    record.reset();
    return record;
}

bool GameData::ValidateSave(const DataGame& /*local*/, const DataGame& /*remote*/) { return true; }

SaveDiagnostics GameData::CollectSaveDiagnostics(const PersistError& persist_error) const {
    SaveDiagnostics diagnostics;
    diagnostics.LastSaveAppVersion = Preference(kLastSaveAppVersion);
    diagnostics.LastSaveFile = Preference(kLastSaveFile);
    // A digest, like CurrentDeviceID below, so comparing the two shows whether the last remembered
    // save came from this device.
    diagnostics.LastSaveDeviceID = Preference(kLastSaveDeviceId);
    diagnostics.SaveDir = _dataFile.parent_path().string();
    diagnostics.SaveFile = _dataFile.string();
    diagnostics.IsDirWritable = IsDirectoryWritable(_dataFile.parent_path());
    diagnostics.PersistError = persist_error;
    diagnostics.CurrentDeviceID = _deviceIdDigest;
    return diagnostics;
}

bool GameData::IsDirectoryWritable(const std::filesystem::path& dir) {
    // A data file given as a bare name has an empty parent path, which stands for the current
    // directory.
    std::string pattern =
        ((dir.empty() ? std::filesystem::path(".") : dir) / ".write-test-XXXXXX").string();
    // Tests by really creating a file. mkstemp writes the chosen name into pattern, which is why
    // it is a mutable string and why unlink can use it.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    // Gone as soon as it is closed, whatever happens next.
    ::unlink(pattern.c_str());
    return ::close(fd) == 0;
}

}  // namespace game
