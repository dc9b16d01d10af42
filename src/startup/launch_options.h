#pragma once
// What the player (or a test) asked for on the command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "startup/bot_profile.h"

namespace game {

// A press and release of the screen at a share of its width (from the left) and height
// (from the top), after some seconds of real time since the start.
struct ScreenTap {
    double seconds = 0;
    float x = 0;
    float y = 0;
};

// "SECONDS:X,Y" with X and Y in 0..1; none for anything else.
std::optional<ScreenTap> ParseScreenTap(const std::string& text);

struct LaunchOptions {
    bool headless = false;
    int width = 540;    // window size in pixels: portrait, as on a phone
    int height = 960;
    bool fullscreen = false;
    // Whether the command line set the size or fullscreen; otherwise a window opens where
    // the player left it last time.
    bool sizeGiven = false;
    bool fullscreenGiven = false;
    std::string screenshotPath;  // empty: none; else the last frame is written there as PNG
    bool demo = false;           // show the renderer's demo scene instead of the game
    bool uiDemo = false;         // show the UI toolkit's widgets and windows instead of the game
    bool testWindow = false;     // open the test window over the main screen
    // Open the bonus stage instead of the game, at this layout of its list (-1: the saved
    // one); with autoplay the bot plays its layouts in turn.
    std::optional<int> bonusStage;
    std::optional<int64_t> frames;        // stop after this many frames
    std::optional<double> fixedDeltaTime;  // seconds per frame, for deterministic runs
    std::optional<uint32_t> seed;
    std::optional<BotProfile> autoplay;    // a bot plays as this profile, pressing and steering as a player does
    std::optional<int> levels;             // with autoplay: quit after this many levels
    std::optional<uint32_t> startLevel;    // start at this catalogue level instead of the saved one
    std::string dataDir;                   // empty: the platform default
    std::string assetsDir;                 // empty: the installed assets
    std::string digestPath;                // empty: none; else a fingerprint of every frame goes there
    std::string recordPath;                // empty: none; else the run's input is written there as a replay
    std::string replayPath;                // empty: none; else the run plays this replay back
    int slowWorkersMs = 0;                 // each background job first sleeps this long
    engine::LogLevel logLevel = engine::LogLevel::Warning;  // what the terminal shows
    // Scripted taps: a player's session played without a bot (pictures, end-to-end tests).
    std::vector<ScreenTap> taps;
};

struct ParseOutcome {
    std::optional<LaunchOptions> options;  // empty when the program should exit
    int exitCode = 0;
};

// Parses argv. On --help or --version the text is printed and the outcome says to exit 0;
// on a bad flag the error goes to stderr and the outcome says to exit 2.
ParseOutcome ParseLaunchOptions(int argc, const char* const* argv);

}  // namespace game
