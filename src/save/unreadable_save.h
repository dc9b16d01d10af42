#pragma once
// A save file that exists but cannot be read (damaged, or written under another device's
// secret) would be replaced by the new game's first save. It is moved aside instead, so
// nothing the player had is ever deleted by the game.

#include <ctime>
#include <filesystem>

namespace game {

// The name the file is kept under: data_file ".unreadable-" and the UTC time as
// YYYYMMDDTHHMMSSZ, with "-2", "-3" ... added while that name is taken.
std::filesystem::path UnreadableSaveName(const std::filesystem::path& data_file, std::time_t now);

// Renames data_file to UnreadableSaveName(data_file, now) and returns the new path.
// Throws std::filesystem::filesystem_error when the rename fails; data_file is then
// untouched.
std::filesystem::path KeepUnreadableSave(const std::filesystem::path& data_file, std::time_t now);

}  // namespace game
