/*
 * Filters messages by level and hands the rest to a single sink, or to stderr while none is set.
 * The threshold is atomic, so a dropped message takes no lock. The mutex guards the sink and stays
 * held while it runs, so messages from several threads reach it one at a time.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::atomic<LogLevel> g_threshold{LogLevel::Info};
std::mutex g_sink_mutex;
Logger::Sink g_sink;

void WriteToStderr(LogLevel level, std::string_view message) {
    // Lines that already end with a line feed keep it; others get one.
    const bool has_newline = !message.empty() && message.back() == '\n';
    std::fprintf(stderr, "[%.*s] %.*s%s", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(message.size()), message.data(),
                 has_newline ? "" : "\n");
}

}  // namespace

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warning" || name == "warn") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    if (name == "off") return LogLevel::Off;
    return std::nullopt;
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "?";
}

void Logger::SetThreshold(LogLevel level) { g_threshold = level; }
LogLevel Logger::Threshold() { return g_threshold; }

void Logger::Write(LogLevel level, std::string_view message) {
    // With the threshold at Off, every lower level fails the first test; a message written at Off
    // itself passes it (4 < 4 is false), hence the second.
    if (level < g_threshold.load() || level == LogLevel::Off) return;
    std::lock_guard lock(g_sink_mutex);
    if (g_sink) {
        // The mutex is not recursive, so a sink must not call SetSink or write a message that
        // passes the threshold.
        g_sink(level, message);
    } else {
        WriteToStderr(level, message);
    }
}

Logger::Sink Logger::SetSink(Sink sink) {
    std::lock_guard lock(g_sink_mutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

}  // namespace engine
