#pragma once
// The engine's log: one place every message of the engine and the game ends up.
// Lines at or above the threshold go to the main sink (stderr by default; tests and tools
// may replace it). Listeners, such as the game's log file, hear every line at or above
// their own level whatever the threshold, so the terminal can stay quiet while a file
// keeps the whole story.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Parses "debug", "info", "warning" (or "warn"), "error" and "off".
std::optional<LogLevel> ParseLogLevel(std::string_view name);
std::string_view LogLevelName(LogLevel level);

class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Messages below the threshold are dropped before any sink sees them.
    static void SetThreshold(LogLevel level);
    static LogLevel Threshold();

    static void Write(LogLevel level, std::string_view message);

    // Replaces the stderr writer (an empty sink restores it). Returns the previous one.
    static Sink SetSink(Sink sink);

    // Adds a sink that hears every line of level `from` or above; the id removes it.
    static int AddListener(LogLevel from, Sink sink);
    static void RemoveListener(int id);
};

inline void LogDebug(std::string_view m) { Logger::Write(LogLevel::Debug, m); }
inline void LogInfo(std::string_view m) { Logger::Write(LogLevel::Info, m); }
inline void LogWarning(std::string_view m) { Logger::Write(LogLevel::Warning, m); }
inline void LogError(std::string_view m) { Logger::Write(LogLevel::Error, m); }

}  // namespace engine
