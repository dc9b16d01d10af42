#pragma once
// The local analytics back end: stands in for the outside analytics and attribution
// services, which the game never contacts. Each event becomes one JSON line appended to
// "analytics.jsonl" in the data folder:
//
//   {"time":"2026-12-23T07:46:23.123Z","kind":"progression","build":"0.01.0",
//    "status":"START","code":1,"location":"world_01 - location_007"}
//
// "time" (UTC, milliseconds), "kind" and "build" come first, then the event's own values
// in the order they were given. A line that cannot be written (the folder cannot be
// created, the file cannot be opened, the disk is full) is logged as an error and kept;
// it goes out, in order, ahead of the next event once writing works again.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsEvent {
    std::string kind;
    std::vector<std::pair<std::string, AnalyticsValue>> values;
};

class AnalyticsJournal {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    // Writes into the application's data folder as it is when the event is written.
    static AnalyticsJournal& Shared();

    // The build name every later line carries.
    void SetBuild(std::string build) { build_ = std::move(build); }
    // Appends the event's line; returns whether everything kept so far reached the file.
    bool Append(const AnalyticsEvent& event);
    // Lines that are waiting for the file to be writable.
    size_t PendingLines() const { return pendingLines_; }
    // Forgets the build, what is waiting and the last failure (tests start clean).
    void Reset();

    // "2026-12-23T07:46:23.123Z" for the current moment.
    static std::string UtcTimeStamp();

private:
    // Writes pending_ to the end of path; on failure the unwritten part stays.
    bool Flush(const std::filesystem::path& path, std::string& failure);

    std::string build_;
    std::string pending_;
    size_t pendingLines_ = 0;
    std::string lastFailure_;  // logged once until writing works again
};

}  // namespace game
