#pragma once
// The game's log. Every line carries the local time and the frame and tick counters;
// the plain forms also keep the line in an in-memory history of the newest lines and tell
// their listener, the "Safe" forms only reach the engine's log. Everything runs on the
// main thread, so nothing here is locked.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "util/to_text.h"

namespace game {

// The time of day a log line shows.
struct LogTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Log {
public:
    using Listener = std::function<void(const std::string& line)>;

    static std::int32_t frame_count;
    static std::int32_t tick_count;
    static std::string CLIENT_VERSION;
    static std::string CLIENT_ERR_URL;
    static std::function<std::string(const std::string&)> PreprocessRemoteLog;

    static Listener on_info;
    static Listener on_debug;
    static Listener on_error;
    static Listener on_warn;
    static Listener on_fatal;

    template <typename T>
    static void Info(const T& message) { WriteAndKeep(Level::Info, ToText(message)); }
    template <typename T>
    static void Debug(const T& message) { WriteAndKeep(Level::Debug, ToText(message)); }
    template <typename T>
    static void Warn(const T& message) { WriteAndKeep(Level::Warn, ToText(message)); }
    template <typename T>
    static void Error(const T& message) { WriteAndKeep(Level::Error, ToText(message)); }

    template <typename T>
    static void InfoSafe(const T& message) { WriteOnly(Level::Info, ToText(message)); }
    template <typename T>
    static void DebugSafe(const T& message) { WriteOnly(Level::Debug, ToText(message)); }
    template <typename T>
    static void WarnSafe(const T& message) { WriteOnly(Level::Warn, ToText(message)); }
    template <typename T>
    static void ErrorSafe(const T& message) { WriteOnly(Level::Error, ToText(message)); }

    // How many of the newest lines the history keeps.
    static constexpr std::size_t kHistoryLines = 1000;
    // The last kHistoryLines lines the plain forms wrote, in order, as one text.
    static std::string GetHistory();

    // "H:M:S.ms frame(tick) text\n", numbers without leading zeros.
    static std::string MakeMsg(std::string_view text);
    static std::string MakeMsg(const LogTime& time, std::string_view text);
    static LogTime LocalTimeNow();

private:
    enum class Level { Info, Debug, Warn, Error };

    static void WriteAndKeep(Level level, std::string_view text);
    static void WriteOnly(Level level, std::string_view text);
    static void ToEngine(Level level, std::string_view line);
    static const Listener& ListenerOf(Level level);
    static std::string MakeMsgAndAddToHistory(std::string_view text);
};

}  // namespace game
