#pragma once
// One race of one level by one bot profile, run by the real game: a headless start with a
// fresh data folder, at that level of the catalogue, that quits after it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "startup/bot_profile.h"

namespace game::levels {

// The game that races: its program and the folder holding its Resources/.
struct RaceGame {
    std::filesystem::path program;
    std::filesystem::path assets;
};

struct RaceRequest {
    uint32_t level = 0;
    BotProfile profile = BotProfile::Expert;
    uint32_t seed = 0;
};

struct RaceOutcome {
    bool won = false;
    double seconds = 0;   // the race's game time, as the game reported it
    std::string problem;  // empty when the game reported the result; else what went wrong
};

// A race that has not ended after this many frames (five minutes of game time) is stuck.
inline constexpr int kRaceFrameLimit = 60 * 60 * 5;

// "level 3 novice seed 7".
std::string Describe(const RaceRequest& request);

// Runs the race; a run that ends without the level's result line gives an outcome with
// the problem (and the game's last words) instead of throwing.
RaceOutcome RunRace(const RaceGame& game, const RaceRequest& request);

// The result the game printed for the level ("level 3 WIN 15.2s") in its output.
std::optional<RaceOutcome> FindResult(std::string_view output, uint32_t level);

}  // namespace game::levels
