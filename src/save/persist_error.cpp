/*
 * Turns a save or load result into its log text: ToString starts from PersistCodeName, and the
 * stream operator prints what ToString returns.
 */
#include "save/persist_error.h"

namespace game {

std::string_view PersistCodeName(PersistCode code) {
    switch (code) {
        case PersistCode::OK: return "OK";
        case PersistCode::DATA_ERR: return "DATA_ERR";
        case PersistCode::IO_ERR: return "IO_ERR";
        case PersistCode::IO_ERR_DISK_FULL: return "IO_ERR_DISK_FULL";
        case PersistCode::NO_FILE: return "NO_FILE";
        case PersistCode::NOT_READY: return "NOT_READY";
        case PersistCode::NO_SECRET: return "NO_SECRET";
    }
    // A number cast to PersistCode that matches no enumerator, such as 99, falls through the
    // switch to this name.
    return "UNKNOWN";
}

std::string PersistError::ToString() const {
    std::string text(PersistCodeName(Code));
    if (IsOk()) {
        text += ", " + std::to_string(Bytes) + " bytes";
    } else if (Description) {
        text += "(" + *Description + ")";
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const PersistError& error) {
    return out << error.ToString();
}

}  // namespace game
