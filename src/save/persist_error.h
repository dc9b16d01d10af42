#pragma once
// The outcome of every save and load: a code, an optional description and, on success,
// the size of the record's MessagePack. Saving and loading report through it and never
// throw.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace game {

enum class PersistCode : int32_t {
    OK = 0,
    DATA_ERR = 1,          // serialising the record or reading it back failed
    IO_ERR = 2,            // a file operation failed
    IO_ERR_DISK_FULL = 3,  // a file operation failed because the storage is full
    NO_FILE = 4,           // loading found no data file
    NOT_READY = 5,         // never produced; kept for its number
    NO_SECRET = 6,         // the secret is empty
};

// The code's name as it appears in log lines ("NO_FILE").
std::string_view PersistCodeName(PersistCode code);

struct PersistError {
    PersistCode Code = PersistCode::OK;
    std::optional<std::string> Description;  // empty on success or when there is nothing to add
    int64_t Bytes = 0;                       // the MessagePack size on success, 0 otherwise

    static PersistError Ok(int64_t bytes) { return {PersistCode::OK, std::nullopt, bytes}; }
    static PersistError Fail(PersistCode code, std::optional<std::string> description = std::nullopt) {
        return {code, std::move(description), 0};
    }

    bool IsOk() const { return Code == PersistCode::OK; }
    // Implicit, so a result compares with a code or its number directly.
    operator PersistCode() const { return Code; }
    operator int32_t() const { return static_cast<int32_t>(Code); }

    // "OK, 1234 bytes" on success; otherwise the name, with the description in
    // parentheses when there is one: "NO_SECRET(secret is empty)", "NO_FILE".
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, const PersistError& error);

}  // namespace game
