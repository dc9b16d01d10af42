/*
 * Turns a message into one stamped line and sends it to up to three places. The plain forms go
 * through WriteAndKeep, which adds the line to the shared history, writes it to the engine's
 * logger and then calls the level's listener, all three getting the same text. The other forms go
 * through WriteOnly, which leaves out the history and the listener. Each line carries its own
 * newline from MakeMsg on.
 */
#include "util/log.h"

#include <chrono>
#include <ctime>
#include <deque>

#include "engine/core/log.h"

namespace game {
namespace {

// The newest lines only, so that a long session's memory stays flat.
std::deque<std::string> g_history;

}  // namespace

std::int32_t Log::frame_count = 0;
std::int32_t Log::tick_count = 0;
std::string Log::CLIENT_VERSION = "1";
std::string Log::CLIENT_ERR_URL;
std::function<std::string(const std::string&)> Log::PreprocessRemoteLog;

Log::Listener Log::on_info;
Log::Listener Log::on_debug;
Log::Listener Log::on_error;
Log::Listener Log::on_warn;
Log::Listener Log::on_fatal;

std::string Log::GetHistory() {
    std::string text;
    // The lines are joined without a separator because each already ends in a newline.
    for (const std::string& line : g_history) text += line;
    return text;
}

LogTime Log::LocalTimeNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The part of the clock past its last whole second: 12.345 s less its floor of 12 s leaves 345
    // ms.
    const auto since_second = now - std::chrono::floor<std::chrono::seconds>(now);
    const auto millisecond = std::chrono::duration_cast<std::chrono::milliseconds>(since_second);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millisecond.count())};
}

std::string Log::MakeMsg(std::string_view text) { return MakeMsg(LocalTimeNow(), text); }

// With 7 ms past 09:05:03, frame 12 and tick 34, "hi" becomes "9:5:3.7 12(34) hi"; the 7 after the
// point means 7 ms, not 700.
std::string Log::MakeMsg(const LogTime& time, std::string_view text) {
    std::string line;
    line.reserve(64);
    line += std::to_string(time.hour);
    line += ':';
    line += std::to_string(time.minute);
    line += ':';
    line += std::to_string(time.second);
    line += '.';
    line += std::to_string(time.millisecond);
    line += ' ';
    line += std::to_string(frame_count);
    line += '(';
    line += std::to_string(tick_count);
    line += ") ";
    line += text;
    line += '\n';
    return line;
}

std::string Log::MakeMsgAndAddToHistory(std::string_view text) {
    std::string line = MakeMsg(text);
    g_history.push_back(line);
    // One line joins per call, so dropping one is enough to hold the limit.
    if (g_history.size() > kHistoryLines) g_history.pop_front();
    return line;
}

void Log::ToEngine(Level level, std::string_view line) {
    // Info and Debug both go out at the engine's normal level.
    switch (level) {
        case Level::Info:
        case Level::Debug: engine::Logger::Write(engine::LogLevel::Info, line); break;
        case Level::Warn: engine::Logger::Write(engine::LogLevel::Warning, line); break;
        case Level::Error: engine::Logger::Write(engine::LogLevel::Error, line); break;
    }
}

void Log::WriteAndKeep(Level level, std::string_view text) {
    const std::string line = MakeMsgAndAddToHistory(text);
    ToEngine(level, line);
    // A copy, so that a listener may replace itself while it runs.
    const Listener listener = ListenerOf(level);
    // Calling an empty std::function would throw, so a level without a listener is skipped.
    if (listener) listener(line);
}

const Log::Listener& Log::ListenerOf(Level level) {
    switch (level) {
        case Level::Info: return on_info;
        case Level::Debug: return on_debug;
        case Level::Warn: return on_warn;
        case Level::Error: break;
    }
    return on_error;
}

void Log::WriteOnly(Level level, std::string_view text) {
    ToEngine(level, MakeMsg(text));
}

}  // namespace game
