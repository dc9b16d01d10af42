#pragma once
// A run's input as a small JSON file: what was pressed, touched, moved and steered, and
// when the window gained or lost focus, by frame, with what else makes the run repeat
// (the seed, the frame time, the screen size, the start level, the game's version). A
// player can send one with a bug report; `--replay` plays it back into the same run.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/input_event.h"
#include "startup/bot_profile.h"

namespace game {

// The window gained (true) or lost (false) the desktop's focus.
struct FocusChange {
    bool hasFocus = true;
    bool operator==(const FocusChange&) const = default;
};

struct RecordedInput {
    long long frame = 0;  // the engine frame it reached the game in
    using Change = std::variant<engine::InputEvent, FocusChange>;
    Change change;
    bool operator==(const RecordedInput&) const = default;
};

struct Replay {
    std::string version;  // the game's version that recorded it
    uint32_t seed = 0;
    double frameTime = 1.0 / 60.0;
    int width = 540;
    int height = 960;
    std::optional<uint32_t> startLevel;
    // The bot that played, and the levels it was asked for; none for a person.
    std::optional<BotProfile> bot;
    std::optional<int> levels;
    long long frames = 0;  // how many frames the run lasted
    std::vector<RecordedInput> inputs;  // in the order they happened

    bool operator==(const Replay&) const = default;
};

// Why a replay file cannot be played, in words for the player.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A replay file is far smaller; the cap keeps a hostile file from filling memory.
inline constexpr std::size_t kMaxReplayBytes = std::size_t{32} << 20;

std::string WriteReplayJson(const Replay& replay);
// ReplayError for a damaged file (not JSON, a field missing or of the wrong type, an input
// no device can make, frames out of order) and for one recorded by another version than
// `gameVersion`.
Replay ParseReplayJson(const std::string& text, const std::string& gameVersion);
// ParseReplayJson of the file (read with the size cap); ReplayError naming the file.
Replay LoadReplay(const std::filesystem::path& path, const std::string& gameVersion);
// std::runtime_error naming the file when it cannot be written.
void SaveReplay(const Replay& replay, const std::filesystem::path& path);

}  // namespace game
