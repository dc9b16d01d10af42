#pragma once
// The file operations of the save store. A new save is written in full under a
// temporary name and flushed to the disk, then renamed over the data file in one step,
// so at every moment the data file holds either the old record or the new one. What an
// interrupted save leaves beside the data file (its temporary file, or the backup an
// older game version made during its swap) is found here when the data file is missing,
// and cleared after the next successful save.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace game::save_files {

// Creates or truncates path, writes bytes and flushes them to the disk. Throws
// std::system_error with the errno of the failed call (ENOSPC when the storage is full);
// its message starts "Can't create file: " path when path cannot be opened.
void WriteDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// The whole content of path. Throws std::system_error; its message starts "Can't open
// file for read: " path when path cannot be opened as a file (a folder cannot).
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
