#pragma once
// The file operations of the save store. A new save is written in full under a
// temporary name and flushed to the disk, then renamed over the data file in one step,
// so at every moment the data file holds either the old record or the new one. What an
// interrupted save leaves beside the data file (its temporary file, or the backup an
// older game version made during its swap) is found here when the data file is missing,
// and cleared after the next successful save.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace game::save_files {

// Creates or truncates path, writes bytes and flushes them to the disk. Throws
// std::system_error with the errno of the failed call (ENOSPC when the storage is full);
// its message starts "Can't create file: " path when path cannot be opened.
void WriteDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// The most bytes a save file may hold; a real one holds a few kilobytes.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{16} << 20;

// The whole content of path, a regular file (a link is followed to one) of at most
// kMaxSaveFileBytes. Throws std::runtime_error naming path and why: a FIFO, device or
// folder is refused without blocking, and a bigger file before it is read.
std::vector<uint8_t> ReadWhole(const std::filesystem::path& path);

// Renames from over to in one step and flushes to's folder, so the rename survives a
// crash. Throws std::system_error.
void ReplaceAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// The regular files beside data_file named after it followed by ".~" (temporary files
// and their ".bak" backups), newest first.
std::vector<std::filesystem::path> FindLeftovers(const std::filesystem::path& data_file);

// Deletes every file FindLeftovers returns; one that cannot be deleted is left.
void RemoveLeftovers(const std::filesystem::path& data_file);

// Deletes path when it is a regular file; a device or folder given as a temporary path
// is never touched.
void RemoveIfRegularFile(const std::filesystem::path& path);

}  // namespace game::save_files
