#pragma once
// The game's own log file: every line of the run at or above a level, written to
// <folder>/triform.log while the game runs, each line flushed at once so that a crash
// still leaves it to attach to a report. The runs before it are kept as triform.1.log
// (the previous run) up to triform.4.log, so the folder holds the last five runs.
//
// The file is only ever a regular file inside the folder: a folder or a log file that is
// a symbolic link (which could point out of the data folder) is refused, never followed.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

class LogFile {
public:
    static constexpr const char* kFileName = "triform.log";
    static constexpr int kRunsKept = 5;

    // Creates the folder when missing, moves the earlier runs' files along and starts a
    // new file that hears the engine's log from `from` on. Throws std::runtime_error
    // naming the path and the reason when the file cannot be made safely.
    LogFile(const std::filesystem::path& folder, LogLevel from);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The name of an earlier run's file: 0 is the current run, 1 the one before...
    static std::string RunFileName(int runsAgo);

private:
    void WriteLine(LogLevel level, std::string_view message);

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    int listener_ = 0;
};

}  // namespace engine
