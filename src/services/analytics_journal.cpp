/*
 * Turns analytics events into JSON lines and appends them to a file. Append adds each line to the
 * pending text and Flush writes that text out, so lines left by a failed write go first next time.
 * Nothing here locks the shared buffer.
 */
#include "services/analytics_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "engine/platform/file_descriptor.h"
#include "util/format.h"
#include "util/log.h"

namespace game {

AnalyticsJournal& AnalyticsJournal::Shared() {
    static AnalyticsJournal journal;
    return journal;
}

std::string AnalyticsJournal::UtcTimeStamp() {
    const auto now = std::chrono::system_clock::now();
    // Only the part below a second is kept: 1700000123456 ms gives 456.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm counts years from 1900 and months from 0, so December 2026 is held as 126 and 11.
    return Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}.{6:D3}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

bool AnalyticsJournal::Append(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["time"] = UtcTimeStamp();
    line["kind"] = event.kind;
    line["build"] = build_;
    for (const auto& [name, value] : event.values) {
        // Each value keeps its JSON type. A value named time, kind or build would overwrite the
        // one set above, and a repeated name keeps its last value.
        std::visit([&line, &name](const auto& v) { line[name] = v; }, value);
    }
    // Texts from outside (currency and item names) may hold anything; the line stays
    // valid JSON either way.
    pending_ += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    pending_ += '\n';
    ++pendingLines_;

    std::string failure;
    std::filesystem::path path;
    try {
        path = engine::Application::PersistentDataPath() / FILE_NAME;
    } catch (const std::exception& error) {
        // A failed folder lookup becomes a failure text, so Flush is skipped and the line stays
        // pending.
        failure = error.what();
    }
    if (failure.empty() && Flush(path, failure)) {
        pendingLines_ = 0;
        lastFailure_.clear();
        return true;
    }
    // The same failure is logged once, however many events follow; a different text is logged
    // again. Success clears the memory, so a later relapse is reported too.
    if (failure != lastFailure_) {
        Log::Error("AnalyticsJournal.Append: Cannot write analytics events: " + failure + ". " +
                   std::to_string(pendingLines_) + " event(s) kept to write later.");
        lastFailure_ = failure;
    }
    return false;
}

bool AnalyticsJournal::Flush(const std::filesystem::path& path, std::string& failure) {
    // O_APPEND puts each write at the current end of the file, and O_CREAT makes the file on first
    // use.
    engine::FileDescriptor file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        failure = "cannot open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    while (!pending_.empty()) {
        const ssize_t written = ::write(file.Get(), pending_.data(), pending_.size());
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so it is simply repeated.
            if (errno == EINTR) continue;
            failure = "cannot write " + path.string() + ": " + std::strerror(errno);
            return false;
        }
        // write may take only part of the text: if 120 of 300 bytes went out, those 120 are
        // dropped and the next write, now or in a later Flush, starts with the 121st. Nothing
        // already written is sent twice.
        pending_.erase(0, static_cast<size_t>(written));
    }
    if (file.Close() != 0) {
        failure = "cannot close " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void AnalyticsJournal::Reset() {
    build_.clear();
    pending_.clear();
    pendingLines_ = 0;
    lastFailure_.clear();
}

}  // namespace game
