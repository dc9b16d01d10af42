/*
 * Condenses the recorded save facts into one verdict and one line of text, which the stream
 * operator reuses.
 */
#include "save/save_diagnostics.h"

#include <filesystem>

namespace game {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

bool SaveDiagnostics::IsOk() const {
    // A persist error counts only when LastSaveFile is not empty; with an empty one the verdict is
    // IsDirWritable alone.
    return IsDirWritable && !(!LastSaveFile.empty() && !PersistError.IsOk());
}

std::string SaveDiagnostics::ToString() const {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed lookup, which then prints as
    // False.
    const bool exists = std::filesystem::exists(SaveFile, ignored);
    return "last version: " + LastSaveAppVersion + ", " + "file: " + SaveFile + ", " +
           "exists: " + TrueFalse(exists) + ", " + "dir writable: " + TrueFalse(IsDirWritable) +
           ", " + "last file: " + LastSaveFile + ", " +
           "persist.error: " + PersistError.ToString() + ", " + "device ids: " + LastSaveDeviceID +
           " vs " + CurrentDeviceID + ".";
}

std::ostream& operator<<(std::ostream& out, const SaveDiagnostics& diagnostics) {
    return out << diagnostics.ToString();
}

}  // namespace game
