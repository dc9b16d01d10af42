#pragma once
// Whole-file reads with a size cap and crash-safe whole-file writes for the game's data
// files (preferences, the device id, settings, saves, bundles, templates, sounds).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct IoResult {
    int errorNumber = 0;  // errno of the failed call, 0 on success
    std::string message;  // what failed, naming the path and the reason

    bool Ok() const { return errorNumber == 0; }
};

// The most bytes a file of each kind the engine reads may hold. They sit far above what
// the game ships and keep a hostile file (a link to /dev/zero, a huge file) from
// exhausting memory.
inline constexpr std::size_t kMaxPreferencesBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxTemplateBytes = std::size_t{8} << 20;
inline constexpr std::size_t kMaxResourceBytes = std::size_t{32} << 20;
inline constexpr std::size_t kMaxSmallFileBytes = std::size_t{64} << 10;  // ids, tables

// Reads the whole of path into contents. Only a regular file is read (a link is followed
// to one): a FIFO, a device or a folder is refused without blocking, and so is a file of
// more than maxBytes, before its bytes are read. On failure contents is untouched.
IoResult ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::size_t maxBytes);

// Replaces path with contents so that a crash at any moment leaves either the old file or
// the new one: a temporary file in the same folder is written and flushed to disk, renamed
// over path, and the folder is flushed. On failure the old file is untouched.
IoResult WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
