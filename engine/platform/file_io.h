#pragma once
// Whole-file reads and crash-safe whole-file writes for the engine's small data files
// (preferences, the device id).

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct IoResult {
    int errorNumber = 0;  // errno of the failed call, 0 on success
    std::string message;  // what failed, naming the path and the reason

    bool Ok() const { return errorNumber == 0; }
};

IoResult ReadWholeFile(const std::filesystem::path& path, std::string& contents);

// Replaces path with contents so that a crash at any moment leaves either the old file or
// the new one: a temporary file in the same folder is written and flushed to disk, renamed
// over path, and the folder is flushed. On failure the old file is untouched.
IoResult WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
