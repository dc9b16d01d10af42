#pragma once
// The device identifier is the save file's secret, so bookkeeping that outlives a save
// (preferences, support logs) only ever holds its digest.

#include <string>
#include <string_view>

namespace game {

// SHA-256 of the text's bytes, 64 lower-case hex digits. Throws GameException when
// OpenSSL refuses the digest.
std::string Sha256Hex(std::string_view text);

}  // namespace game
