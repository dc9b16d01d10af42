/*
 * Turns the command line into LaunchOptions, or into an exit code when the game should not start.
 * ParseLaunchOptions first declares the flags with their checks and exclusions, then parses, then
 * copies into the options what was really given and fills in the frame time that some flags imply.
 * ParseScreenTap serves twice: as the check on --tap during the parse, and afterwards to read the
 * same texts into taps.
 */
#include "startup/launch_options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace game {

std::optional<ScreenTap> ParseScreenTap(const std::string& text) {
    ScreenTap tap;
    char colon = 0;
    char comma = 0;
    std::istringstream in(text);
    // The separators are read as plain characters, so they are compared afterwards. "1.5:0.5,0.25"
    // gives 1.5 seconds, x 0.5 and y 0.25; "1.5,0.5,0.25" reads without error but fails on the
    // colon.
    if (!(in >> tap.seconds >> colon >> tap.x >> comma >> tap.y) || colon != ':' || comma != ',') return std::nullopt;
    in >> std::ws;
    // Trailing blanks were skipped above, so anything still unread, as in "1:0.5,0.5x", rejects
    // the text. Both 0 and 1 are allowed for a share; the time has no upper limit.
    if (!in.eof() || tap.seconds < 0 || tap.x < 0 || tap.x > 1 || tap.y < 0 || tap.y > 1) return std::nullopt;
    return tap;
}

ParseOutcome ParseLaunchOptions(int argc, const char* const* argv) {
    CLI::App cli{"Triform: race as a car, a plane and a drill.", "triform"};
    // Flags whose option is optional are parsed into the locals below and copied over only when
    // given, so that absent stays distinct from zero.
    LaunchOptions options;
    std::string log_level = "warning";
    int64_t frames = 0;
    double fixed_dt = 0;
    uint32_t seed = 0;

    cli.set_version_flag("--version", std::string("triform ") + TRIFORM_VERSION);
    cli.add_flag("--headless", options.headless, "Run without a window and without drawing");
    auto* width_opt = cli.add_option("--width", options.width, "Window width in pixels")->check(CLI::Range(1, 16384));
    auto* height_opt =
        cli.add_option("--height", options.height, "Window height in pixels")->check(CLI::Range(1, 16384));
    auto* fullscreen_opt = cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 or Alt+Enter switch)");
    cli.add_option("--screenshot", options.screenshotPath,
                   "Write the last frame to FILE as PNG (drawn offscreen when headless)")
        ->type_name("FILE")
        ->check([](const std::string& path) -> std::string {
            // A bare name such as "shot.png" has no parent folder and passes. CLI11 takes a
            // non-empty return as the error message and an empty one as success.
            const auto folder = std::filesystem::path(path).parent_path();
            if (!folder.empty() && !std::filesystem::is_directory(folder)) {
                return "the folder " + folder.string() + " does not exist";
            }
            return {};
        });
    // The scene flags do not exclude one another: FirstScene prefers --demo, then --bonus-stage,
    // then --ui-demo.
    cli.add_flag("--demo", options.demo, "Show the renderer's demo scene");
    cli.add_flag("--ui-demo", options.uiDemo, "Show every UI widget in a window, and a pop-up above it");
    cli.add_flag("--test-window", options.testWindow,
                 "Open the test window over the main screen: the win, lose, daily, offline and chest screens");
    // The start value lies outside the accepted range, so no LAYOUT typed by the player can equal
    // it. The range is only a coarse bound; ChooseBonusLayout compares the number with the layouts
    // that exist.
    int bonus_layout = -1;
    auto* bonus_opt = cli.add_option("--bonus-stage", bonus_layout,
                                     "Play the bonus stage, the earlier prototype's layouts (UFO, cows, turret, "
                                     "early boss), from LAYOUT (default: where it was left); its money is its own")
                          ->type_name("[LAYOUT]")
                          ->expected(0, 1)
                          ->check(CLI::Range(0, 1000));
    auto* frames_opt = cli.add_option("--frames", frames, "Stop after N frames")
                           ->check(CLI::PositiveNumber);
    auto* dt_opt = cli.add_option("--fixed-dt", fixed_dt,
                                  "Advance every frame by S seconds instead of the real time")
                       ->check(CLI::Range(1e-4, 1.0));
    auto* seed_opt = cli.add_option("--seed", seed, "Seed of the shared random generator");
    std::string profile;
    // The accepted words come from BotProfileNames, so this check and ParseBotProfile agree on
    // them.
    auto* autoplay_opt = cli.add_option("--autoplay", profile,
                                        "A bot plays the game as a player would: expert (when no PROFILE is "
                                        "given), novice (as a beginner does) or idle (never steers)")
                             ->type_name("[PROFILE]")
                             ->expected(0, 1)
                             ->check(CLI::IsMember(BotProfileNames()));
    int levels = 0;
    auto* levels_opt = cli.add_option("--levels", levels, "With --autoplay: quit after N levels")
                           ->check(CLI::Range(1, 1000000))
                           ->needs(autoplay_opt);
    // Any number that fits is accepted here; GameRunner looks it up in the level catalogue before
    // the window opens.
    uint32_t start_level = 0;
    auto* start_level_opt = cli.add_option("--start-level", start_level,
                                           "Start at level N of the catalogue (the saved progress moves there)")
                                ->type_name("N");
    cli.add_option("--data-dir", options.dataDir,
                   "Folder for saves and preferences (default $XDG_DATA_HOME/triform)");
    cli.add_option("--assets-dir", options.assetsDir, "Folder holding Resources/")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--digest", options.digestPath,
                   "Write a fingerprint of every frame to FILE, to compare two runs")
        ->type_name("FILE");
    // The recording's header has no place for a bonus layout, so the two flags cannot be combined.
    auto* record_opt = cli.add_option("--record", options.recordPath,
                                      "Write the run's input (presses, touches, keys, pad, focus) to FILE as a "
                                      "replay; the run goes at a fixed frame time (1/60 s unless --fixed-dt)")
                           ->type_name("FILE")
                           ->excludes(bonus_opt);
    auto* replay_opt = cli.add_option("--replay", options.replayPath,
                                      "Play back the run recorded in FILE, with its seed, frame time, size and level")
                           ->type_name("FILE")
                           ->excludes(record_opt);
    cli.add_option("--slow-workers", options.slowWorkersMs,
                   "Make every background job wait MS milliseconds first (shows that timing changes nothing)")
        ->type_name("MS")
        ->check(CLI::Range(0, 10000));
    std::vector<std::string> taps;
    cli.add_option("--tap", taps,
                   "Tap the screen at SECONDS:X,Y (X, Y: shares of the width from the left and the height "
                   "from the top); repeatable")
        ->type_name("SECONDS:X,Y")
        ->check([](const std::string& text) -> std::string {
            return ParseScreenTap(text) ? "" : "expected SECONDS:X,Y with X and Y between 0 and 1, got " + text;
        });
    cli.add_option("--log-level", log_level, "What the terminal shows: debug, info, warning (the default), error or off; "
                   "the log file in the data folder keeps info and above")
        ->check(CLI::IsMember({"debug", "info", "warning", "warn", "error", "off"}));

    // A replay brings its own input and settings.
    for (CLI::Option* own : {width_opt, height_opt, frames_opt, dt_opt, seed_opt, autoplay_opt, levels_opt,
                             start_level_opt, bonus_opt, cli.get_option("--tap")}) {
        // TakeReplaySettings would overwrite most of these values, so giving one with --replay is
        // a parse error rather than being silently ignored. Flags outside the list, such as
        // --headless, --digest and --screenshot, still combine with a replay. The --tap option is
        // fetched by name, so it has to be declared before this loop.
        replay_opt->excludes(own);
    }

    try {
        // Help and version requests arrive as exceptions derived from CLI::ParseError, so their
        // handlers must stand before the general one. They end with exit code 0, a bad command
        // line with 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion&) {
        std::cout << cli.version() << "\n";
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        std::cerr << "triform: " << error.what() << "\n"
                  << "Run 'triform --help' for the list of flags.\n";
        return {std::nullopt, 2};
    }

    // One of the two is enough: with only --width 800, the height stays at its default and the
    // saved window size is not used.
    options.sizeGiven = width_opt->count() > 0 || height_opt->count() > 0;
    options.fullscreenGiven = fullscreen_opt->count() > 0;
    // Counting occurrences, not testing values, is what lets --seed 0 fix the seed while a missing
    // --seed leaves the choice to the clock.
    if (frames_opt->count() > 0) options.frames = frames;
    // Copied before the 1/60 defaults below, which apply only while no frame time is set; --record
    // with --fixed-dt 0.02 therefore keeps 0.02.
    if (dt_opt->count() > 0) options.fixedDeltaTime = fixed_dt;
    if (seed_opt->count() > 0) options.seed = seed;
    if (levels_opt->count() > 0) options.levels = levels;
    if (start_level_opt->count() > 0) options.startLevel = start_level;
    if (bonus_opt->count() > 0) options.bonusStage = bonus_layout;
    // Parsing has already limited a given name to the known profiles, so the dereference holds;
    // --autoplay without a name leaves the string empty and means the expert.
    if (autoplay_opt->count() > 0) options.autoplay = profile.empty() ? BotProfile::Expert : *ParseBotProfile(profile);
    // Nobody watches a headless bot: it plays at 60 frames a second of game time, as fast
    // as the machine can.
    if (options.autoplay && options.headless && !options.fixedDeltaTime) options.fixedDeltaTime = 1.0 / 60.0;
    // A recorded run must repeat itself, which a frame time taken from the clock would not.
    if (record_opt->count() > 0 && !options.fixedDeltaTime) options.fixedDeltaTime = 1.0 / 60.0;
    // Without --log-level the text is still "warning". A word added to that flag's list must be
    // one ParseLogLevel knows, since its result is dereferenced here.
    options.logLevel = *engine::ParseLogLevel(log_level);
    // Each text already passed this same parser as the flag's check, so every result holds a
    // value.
    for (const std::string& tap : taps) options.taps.push_back(*ParseScreenTap(tap));
    return {options, 0};
}

}  // namespace game
