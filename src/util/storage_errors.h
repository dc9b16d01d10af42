#pragma once
// Telling a full storage apart from other write failures, so that saving can report it.

#include <exception>

namespace game {

// True for an IOException whose code's low 16 bits are 112 or 39 (disk full, handle
// disk full), and for a std::system_error (std::filesystem::filesystem_error included)
// whose code is ENOSPC or EDQUOT, which is how a full disk shows on Linux.
bool IsStorageFullException(const std::exception& error);

// Throws IOException("Pretending that storage is full!") with the code 0x80070070,
// to try the full-storage path by hand.
[[noreturn]] void SimulateStorageFullException();

}  // namespace game
