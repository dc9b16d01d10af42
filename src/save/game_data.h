#pragma once
// The save manager between the live objects that hold the player's progress and the one
// save file. At start-up it loads the save record, or creates a new game when there is
// none or it cannot be read, and hands the record to every registered object; to save,
// it has every registered object write itself into a fresh record and stores that
// through Persister under this device's secret. Main thread only.
//
// A file that exists but cannot be read is never overwritten: before the new game's
// first save it is moved aside as "<data file>.unreadable-<UTC time>".

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generated/save_records.h"
#include "save/i_persistent.h"
#include "save/load_or_create_result.h"
#include "save/persist_error.h"
#include "save/save_diagnostics.h"

namespace game {

class GameData {
public:
    static constexpr std::string_view StateFileExt = ".dat";
    static constexpr std::string_view DATA_FILE = "game.dat";

    // Preference keys of the last successful save.
    static constexpr std::string_view kLastSaveExtId = "last_save_ext_id";
    static constexpr std::string_view kLastSaveFile = "last_save_file";
    static constexpr std::string_view kLastSaveDeviceId = "last_save_device_id";
    static constexpr std::string_view kLastSaveAppVersion = "last_save_app_version";

    // The platform's persistent-data folder, and DATA_FILE in it.
    static std::filesystem::path StateFileDir();
    static std::filesystem::path DefaultDataFile();
    // The save secret of this device: its unique identifier with its characters reversed,
    // so a save file is readable only on the device that wrote it.
    static std::string DeviceSecret();

    explicit GameData(std::string client_version);
    GameData(std::filesystem::path data_file, std::string client_version);

    const std::filesystem::path& DataFile() const { return _dataFile; }
    const std::string& AesSecret() const { return _aesSecret; }
    const std::string& ClientVersion() const { return _clientVersion; }
    bool SaveInProgress = false;

    // The objects stay owned by their callers and must outlive their registration.
    // Throws GameException for a null object.
    void RegisterPersistentStructure(IPersistent* p);
    void RegisterPersistentStructures(std::span<IPersistent* const> structures);
    void UnregisterPersistentStructures();

    // Loads the file, or starts a new game when it is missing or cannot be read, and
    // hands the record to every registered object.
    LoadOrCreateResult TryLoadOrCreateNew();
    // Loads the file and, only when that succeeds, hands it on; otherwise nothing changes.
    void Load();
    void Load(const DataGame& local, const DataGame& remote);

    // Writes the registered objects' state; OK with 0 bytes and nothing written while
    // saves are forbidden or nothing is registered.
    PersistError SaveLocal();
    bool CanSave() const;
    void ForbidSaves();
    void AllowSaves();
    void ResetForbidSaves();

    // Records the last successful save in the preferences; the device id only as its
    // SHA-256 digest, since the id is the save's secret.
    void RememberSuccessfulSave();
    std::string GetLastSuccessfulSaveExtId() const;
    void ResetLastSuccessfulSave();

    // Writes a new game (keeping the server identity when asked) and unregisters every
    // object, so their old state cannot overwrite the reset file. Returns the save's result.
    PersistError ResetProgress(bool preserve_identity);

    const std::string& ExtID() const { return _lastSave.local.extId; }
    uint32_t PlayerID() const { return _lastSave.local.player.id; }
    bool IsAttachedToServer() const { return !ExtID().empty(); }
    bool IsRemoteStateSynced() const { return !_lastSave.remote.extId.empty(); }
    // The record last loaded or created.
    const DataSave& LastSave() const { return _lastSave; }

    static DataGame CreateInitial();
    static bool ValidateSave(const DataGame& local, const DataGame& remote);

    SaveDiagnostics CollectSaveDiagnostics(const PersistError& persist_error) const;
    static bool IsDirectoryWritable(const std::filesystem::path& dir);

private:
    PersistError LoadFile(DataSave& into) const;
    PersistError SaveToDataFile(DataSave& data);
    // Moves an unreadable data file aside before the first save would replace it.
    PersistError KeepUnreadableFileBeforeSave();
    void FillState(DataGame& record);

    std::filesystem::path _dataFile;
    std::string _aesSecret;
    std::string _clientVersion;
    std::string _deviceIdDigest;
    int32_t _forbidSaves = 0;
    DataSave _lastSave;
    std::vector<IPersistent*> _persistentStructures;
    bool _unreadableFileOnDisk = false;
};

}  // namespace game
