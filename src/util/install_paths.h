#pragma once
// Where the game's files are, both in an installation (P/bin/triform with its assets in
// P/share/triform, as `cmake --install` and the Debian package lay them out) and in the
// build tree (the assets of the source tree the build was made from).

#include <filesystem>

namespace game {

// The folder of the running program (/proc/self/exe resolved); empty when unknown.
std::filesystem::path ProgramFolder();

// <program folder>/../share/triform when it holds Resources/ (an installed game), else
// the build's source assets.
std::filesystem::path DefaultAssetsDir();

}  // namespace game
