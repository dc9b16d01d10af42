/*
 * Keeps a log file for the current run and a numbered set for the earlier ones. The constructor
 * works in a fixed order: open the folder, shift the old files up by one, create the new file,
 * then subscribe to the Logger. From then on each message reaches WriteLine through the listener,
 * until the destructor unsubscribes and closes the file.
 */
#include "engine/platform/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "engine/platform/file_descriptor.h"

namespace engine {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

// The folder itself, opened without following a link in its last step.
int OpenFolder(const std::filesystem::path& folder) {
    // mkdir makes only the last folder of the path, so its parent must exist. EEXIST passes
    // because the open below checks what is there.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) ThrowErrno("Cannot create the log folder", folder);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENOTDIR) {
            throw std::runtime_error("The log folder " + folder.string() + " is not a plain folder (a link?); no log file is written.");
        }
        ThrowErrno("Cannot open the log folder", folder);
    }
    // The caller owns the returned descriptor.
    return fd;
}

// Moves triform.3.log to triform.4.log ... and triform.log to triform.1.log; the oldest
// falls off. Renames inside the folder move links themselves and never follow them.
void ShiftEarlierRuns(int folder) {
    // Counting down from 4 frees each name before it is needed: 3 moves to 4, then 2 to 3, 1 to 2
    // and 0 to 1. Counting up would overwrite the older runs. ENOENT only means that there were
    // fewer runs.
    for (int runsAgo = LogFile::kRunsKept - 1; runsAgo >= 1; --runsAgo) {
        const std::string from = LogFile::RunFileName(runsAgo - 1);
        const std::string to = LogFile::RunFileName(runsAgo);
        if (::renameat(folder, from.c_str(), folder, to.c_str()) != 0 && errno != ENOENT) {
            ThrowErrno("Cannot keep the earlier log", std::filesystem::path(from));
        }
    }
}

std::string LocalTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Seconds and milliseconds come from the same clock reading, so they belong together; 7 ms is
    // printed as ".007".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    char withMillis[40];
    std::snprintf(withMillis, sizeof withMillis, "%.*s.%03d", static_cast<int>(length), text, static_cast<int>(millis));
    return withMillis;
}

}  // namespace

std::string LogFile::RunFileName(int runsAgo) {
    return runsAgo == 0 ? kFileName : "triform." + std::to_string(runsAgo) + ".log";
}

LogFile::LogFile(const std::filesystem::path& folder, LogLevel from) : path_(folder / kFileName) {
    const FileDescriptor dir(OpenFolder(folder));
    ShiftEarlierRuns(dir.Get());
    // Made new (the last run's file has just moved aside), never opened through a link.
    const int fd = ::openat(dir.Get(), kFileName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) ThrowErrno("Cannot write the log file", path_);
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw std::runtime_error("The log file " + path_.string() + " is not a regular file; no log file is written.");
    }
    // From here file_ owns fd, and fclose closes both.
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        ::close(fd);
        ThrowErrno("Cannot write the log file", path_);
    }
    // Subscribing comes last, so WriteLine always finds an open file_. The lambda holds this, so
    // the object must stay at its address.
    listener_ = Logger::AddListener(from, [this](LogLevel level, std::string_view message) { WriteLine(level, message); });
}

LogFile::~LogFile() {
    // Unsubscribing goes before fclose, or a later message would be written to a closed file.
    Logger::RemoveListener(listener_);
    std::fclose(file_);
}

void LogFile::WriteLine(LogLevel level, std::string_view message) {
    // Drops one trailing line break, since the format adds its own.
    if (!message.empty() && message.back() == '\n') message.remove_suffix(1);
    const std::string stamp = LocalTimestamp();
    const std::string_view name = LogLevelName(level);
    // The views need not end in a null character, so their lengths are passed as precisions.
    std::fprintf(file_, "%s [%.*s] %.*s\n", stamp.c_str(), static_cast<int>(name.size()), name.data(),
                 static_cast<int>(message.size()), message.data());
    // Flushed line by line: after a crash the file still ends with the last line logged.
    std::fflush(file_);
}

}  // namespace engine
