/*
 * Keeps the process-wide settings, cached paths and ids, and pause and quit state behind one
 * mutex. The quit flag and exit code sit outside it as atomics, because a signal handler cannot
 * take a lock. The data folder and device id are worked out on first use and kept until Configure
 * or Reset drops them. Requesting a quit only sets the flag that QuitRequested reports;
 * subscribers hear of it when RaiseQuit is called. Events are raised after the mutex is released,
 * so a subscriber may call back into Application.
 */
#include "engine/platform/application.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/internal/device_id.h"
#include "engine/platform/internal/url_launcher.h"

namespace engine {
namespace {

// Set from the signal handler, so it must be lock-free.
std::atomic<bool> g_quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);
// Only rises until Reset; a negative code is never stored, as it is not above the initial 0.
std::atomic<int> g_exitCode{0};

// Does nothing beyond the atomic store, because very little else is allowed inside a signal
// handler.
extern "C" void OnQuitSignal(int) { g_quitRequested.store(true); }

// Each field is read and written under mutex. The previous* actions mean something only while
// signalsInstalled is true.
struct State {
    std::mutex mutex;
    ApplicationConfig config;
    std::optional<std::filesystem::path> dataPath;
    std::optional<std::string> deviceId;
    bool paused = false;
    bool quitRaised = false;
    bool signalsInstalled = false;
    struct sigaction previousInt {};
    struct sigaction previousTerm {};
    struct sigaction previousHup {};
};

State& TheState() {
    static State state;
    return state;
}

std::filesystem::path DefaultDataPath() {
    // The XDG rules: an empty or relative XDG_DATA_HOME is ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "triform";
    }
    const char* home = std::getenv("HOME");
    // HOME only has to be non-empty: /home/player gives /home/player/.local/share/triform.
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "triform";
    throw std::runtime_error(
        "Application.PersistentDataPath: neither XDG_DATA_HOME nor HOME is set; "
        "pass --data-dir");
}

// The caller must hold state.mutex, which is not recursive, so code under the lock calls this and
// not PersistentDataPath. The reference points into state and must be copied before the lock is
// released.
const std::filesystem::path& DataPathLocked(State& state) {
    if (state.dataPath) return *state.dataPath;
    const std::filesystem::path path = state.config.dataDir.empty()
                                           ? DefaultDataPath()
                                           : std::filesystem::path(state.config.dataDir);
    std::error_code error;
    // Also fails, with "Not a directory", when path or a parent is a file.
    std::filesystem::create_directories(path, error);
    if (error) {
        throw std::runtime_error("Application.PersistentDataPath: cannot create the data folder '" +
                                 path.string() + "': " + error.message());
    }
    // Cached only once the folder exists, so a failed call leaves nothing behind and the next one
    // tries again.
    state.dataPath = path;
    return *state.dataPath;
}

// SA_RESTART lets many interrupted system calls resume instead of failing with EINTR. The replaced
// action lands in previous, for Reset to put back.
void InstallQuitHandler(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &previous);
}

}  // namespace

void Application::Configure(const ApplicationConfig& config) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.config = config;
    // Both caches depend on the settings just replaced: the folder on dataDir, the id on
    // machineIdPath and possibly the folder.
    state.dataPath.reset();
    state.deviceId.reset();
}

std::filesystem::path Application::PersistentDataPath() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return DataPathLocked(state);
}

std::string Application::Version() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.config.version.empty() ? std::string(TRIFORM_VERSION) : state.config.version;
}

std::string Application::DeviceUniqueIdentifier() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (!state.deviceId) {
        state.deviceId = DeviceIdFromMachineId(state.config.machineIdPath);
        // The data folder is touched only when the machine id gives nothing. If creating the
        // folder throws, deviceId stays empty and a later call starts over.
        if (!state.deviceId) state.deviceId = LoadOrCreateStoredDeviceId(DataPathLocked(state));
    }
    return *state.deviceId;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        LogError("Application.OpenURL: refused '" + std::string(url) +
                 "': only http:// and https:// web addresses are opened");
        return false;
    }
    std::string launcher;
    {
        State& state = TheState();
        std::lock_guard lock(state.mutex);
        // Copied out so that the launch runs without holding the mutex.
        launcher = state.config.urlLauncher;
    }
    std::string error;
    if (!LaunchWithArgument(launcher, std::string(url), error)) {
        LogError("Application.OpenURL: " + error);
        return false;
    }
    return true;
}

void Application::NotifyFocus(bool hasFocus) {
    State& state = TheState();
    {
        std::lock_guard lock(state.mutex);
        // The game starts unpaused, so a first NotifyFocus(true) raises nothing, and losing focus
        // twice in a row raises OnPause once.
        if (state.paused == !hasFocus) return;
        state.paused = !hasFocus;
    }
    OnPause.Raise(!hasFocus);
}

void Application::RequestQuit() { g_quitRequested.store(true); }

void Application::RequestQuit(int exitCode) {
    int current = g_exitCode.load();
    // Keeps the maximum without a lock: a failed exchange reloads current and the comparison runs
    // again. With 2 stored, asking for 1 changes nothing and asking for 3 stores 3.
    while (exitCode > current && !g_exitCode.compare_exchange_weak(current, exitCode)) {
    }
    // The flag comes after the code, so whoever sees the quit this call requested also sees its
    // exit code.
    RequestQuit();
}

int Application::ExitCode() { return g_exitCode.load(); }

bool Application::QuitRequested() { return g_quitRequested.load(); }

void Application::InstallSignalHandlers() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    // A second installation would save our own handler as the previous one, and Reset could no
    // longer restore the original.
    if (state.signalsInstalled) return;
    InstallQuitHandler(SIGINT, state.previousInt);
    InstallQuitHandler(SIGTERM, state.previousTerm);
    InstallQuitHandler(SIGHUP, state.previousHup);
    state.signalsInstalled = true;
}

void Application::RaiseQuit() {
    State& state = TheState();
    {
        std::lock_guard lock(state.mutex);
        if (state.quitRaised) return;
        // Set before raising, so a subscriber that calls RaiseQuit again returns at once.
        state.quitRaised = true;
    }
    OnQuit.Raise();
}

void Application::Reset() {
    State& state = TheState();
    {
        std::lock_guard lock(state.mutex);
        // Without an installation the saved actions are blank, and restoring them would wipe out
        // handlers set elsewhere.
        if (state.signalsInstalled) {
            sigaction(SIGINT, &state.previousInt, nullptr);
            sigaction(SIGTERM, &state.previousTerm, nullptr);
            sigaction(SIGHUP, &state.previousHup, nullptr);
            state.signalsInstalled = false;
        }
        state.config = ApplicationConfig{};
        state.dataPath.reset();
        state.deviceId.reset();
        state.paused = false;
        state.quitRaised = false;
    }
    // Cleared after the handlers are put back; any earlier, a signal arriving in between could set
    // the flag again.
    g_quitRequested.store(false);
    g_exitCode.store(0);
    OnPause.Clear();
    OnQuit.Clear();
}

}  // namespace engine
