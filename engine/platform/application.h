#pragma once
// The application and the device it runs on: where player data lives, the version, a
// stable device id, opening web links, and pause, resume and quit notifications.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

struct ApplicationConfig {
    std::string dataDir;  // empty: $XDG_DATA_HOME/triform, else $HOME/.local/share/triform
    std::string version;  // empty: the build's version
    // Where the installation's machine id is read from; tests point it elsewhere.
    std::string machineIdPath = "/etc/machine-id";
    // The program that opens a web address; tests put a recorder in its place.
    std::string urlLauncher = "xdg-open";
};

class Application {
public:
    static void Configure(const ApplicationConfig& config);

    // The data folder, created with its parents when missing. Throws std::runtime_error
    // naming the folder and the reason when it cannot be created.
    static std::filesystem::path PersistentDataPath();

    static std::string Version();

    // The same on every run of this installation: derived from the machine id when there
    // is one, else a random id created once and kept in kDeviceIdFileName in the data
    // folder. 32 lower-case hex digits.
    static std::string DeviceUniqueIdentifier();
    static constexpr const char* kDeviceIdFileName = "device_id";

    // Opens an http:// or https:// address in the desktop's browser, without a shell;
    // anything else is refused and logged. Returns whether the browser launcher started.
    static bool OpenURL(std::string_view url);

    // true when the game loses focus (paused), false when it gets it back.
    static inline Event<bool> OnPause;
    // Raised once, when the frame loop stops.
    static inline Event<> OnQuit;

    // Raises OnPause when focus changes: losing it pauses, getting it back resumes.
    static void NotifyFocus(bool hasFocus);

    static void RequestQuit();
    // Requests the quit of a game that cannot go on: the run ends with exitCode (the
    // highest asked for wins).
    static void RequestQuit(int exitCode);
    static bool QuitRequested();
    // What the run ends with: 0 unless a failure asked for more.
    static int ExitCode();
    // SIGINT, SIGTERM and SIGHUP (a closed terminal) then request a clean quit instead
    // of killing the game.
    static void InstallSignalHandlers();
    // Raises OnQuit the first time only.
    static void RaiseQuit();

    // Back to the unconfigured start state (for tests): settings, focus, quit flags and
    // subscribers; signal handlers as they were before InstallSignalHandlers.
    static void Reset();
};

}  // namespace engine
