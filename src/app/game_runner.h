#pragma once
// Runs the game: sets up the engine from the launch options and drives its frame loop
// until the player quits or the requested number of frames has run.

#include "app/launch_options.h"

namespace game {

// Returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace game
