/*
 * Filters log lines by level and hands them to one main sink and to any listeners. Write first
 * compares the line with two atomic levels, so a line nobody wants costs no lock. The sink and the
 * listener list share one mutex, which stays held while sinks run, so a sink must not call back
 * into a Logger function that takes it.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::atomic<LogLevel> g_threshold{LogLevel::Info};
std::mutex g_sink_mutex;
Logger::Sink g_sink;

struct Listener {
    int id;
    LogLevel from;
    Logger::Sink sink;
};
std::vector<Listener> g_listeners;
int g_next_listener_id = 1;
// The lowest level any listener hears, so lines nobody wants are dropped without a lock.
std::atomic<LogLevel> g_listeners_from{LogLevel::Off};

// Callers hold g_sink_mutex. With listeners at Warning and Debug the result is Debug; with none it
// stays Off, which no writable line reaches.
void RefreshListenersFrom() {
    LogLevel lowest = LogLevel::Off;
    for (const Listener& listener : g_listeners) lowest = std::min(lowest, listener.from);
    g_listeners_from = lowest;
}

void WriteToStderr(LogLevel level, std::string_view message) {
    // Lines that already end with a line feed keep it; others get one.
    const bool has_newline = !message.empty() && message.back() == '\n';
    // The precision arguments bound each read, since a string_view need not end in a null.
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
    // Off is the highest value and would otherwise pass every level check below.
    if (level == LogLevel::Off) return;
    const bool toMain = level >= g_threshold.load();
    // With the threshold at Warning and a listener at Debug, an Info line goes on, but to
    // listeners only.
    if (!toMain && level < g_listeners_from.load()) return;
    std::lock_guard lock(g_sink_mutex);
    if (toMain) {
        if (g_sink) {
            g_sink(level, message);
        } else {
            WriteToStderr(level, message);
        }
    }
    for (const Listener& listener : g_listeners) {
        if (level >= listener.from) listener.sink(level, message);
    }
}

Logger::Sink Logger::SetSink(Sink sink) {
    std::lock_guard lock(g_sink_mutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

int Logger::AddListener(LogLevel from, Sink sink) {
    std::lock_guard lock(g_sink_mutex);
    // Ids count up and are not reused after a removal, so a stale id matches no later listener.
    const int id = g_next_listener_id++;
    g_listeners.push_back({id, from, std::move(sink)});
    RefreshListenersFrom();
    return id;
}

void Logger::RemoveListener(int id) {
    std::lock_guard lock(g_sink_mutex);
    std::erase_if(g_listeners, [id](const Listener& listener) { return listener.id == id; });
    RefreshListenersFrom();
}

}  // namespace engine
