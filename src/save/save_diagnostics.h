#pragma once
// What support needs to know about a failed save or load: the bookkeeping of the last
// successful save, the save folder's state and the error itself.

#include <ostream>
#include <string>

#include "save/persist_error.h"

namespace game {

struct SaveDiagnostics {
    std::string LastSaveFile;        // "" when no save was recorded
    std::string LastSaveDeviceID;    // digest of the device id of the last save, or ""
    std::string LastSaveAppVersion;  // "" when no save was recorded
    std::string SaveDir;
    std::string SaveFile;
    bool IsDirWritable = false;
    game::PersistError PersistError;
    std::string CurrentDeviceID;  // digest of this device's id, compared with the stored one

    // The folder is writable, and a game that has saved before did not fail now.
    bool IsOk() const;

    // "last version: V, file: F, exists: True, dir writable: True, last file: LF,
    // persist.error: E, device ids: STORED vs CURRENT."; whether the file exists is
    // looked up now.
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, const SaveDiagnostics& diagnostics);

}  // namespace game
