/*
 * Reads and replaces whole files with POSIX calls, reporting failed calls as an IoResult that
 * carries errno. A replacement must run in a fixed order: the temporary file is written and
 * flushed, then renamed over the target, then the folder is flushed. Renaming before the flush
 * could let a crash leave the new name on incomplete data.
 */
#include "engine/platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/platform/file_descriptor.h"

namespace engine {
namespace {

// Takes errno as a value, so building the message cannot disturb the code being reported.
IoResult Failure(std::string_view what, const std::filesystem::path& path, int error) {
    return IoResult{error, std::string(what) + " '" + path.string() + "': " + std::strerror(error)};
}

IoResult WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Failure("cannot write", path, errno);
        }
        // A write may accept only part: if 4 of 10 bytes go out, the next round offers the
        // remaining 6.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Creates a uniquely named file beside path, writes contents and flushes it to disk.
IoResult WriteTemporary(const std::filesystem::path& path, std::string_view contents,
                        std::filesystem::path& temp) {
    // Sharing the target's folder keeps both names on one filesystem, which rename requires.
    // mkostemp overwrites the X's in place with the unique suffix.
    std::string name = path.string() + ".tmp-XXXXXX";
    FileDescriptor file(::mkostemp(name.data(), O_CLOEXEC));
    if (file.Get() < 0) return Failure("cannot create a temporary file for", path, errno);
    // Set only once the file exists; a non-empty temp tells WriteFileAtomically that there is
    // something to unlink.
    temp = name;
    if (auto result = WriteAll(file.Get(), contents, temp); !result.Ok()) return result;
    if (::fsync(file.Get()) != 0) return Failure("cannot flush", temp, errno);
    // Closed by hand because the destructor would discard the error.
    if (file.Close() != 0) return Failure("cannot close", temp, errno);
    return {};
}

IoResult SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return Failure("cannot open folder", folder, errno);
    // The rename changes the folder's entries, and flushing the file alone does not make those
    // durable.
    if (::fsync(dir.Get()) != 0) return Failure("cannot flush folder", folder, errno);
    return {};
}

}  // namespace

IoResult ReadWholeFile(const std::filesystem::path& path, std::string& contents) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return Failure("cannot open", path, errno);
    std::string read;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure("cannot read", path, errno);
        }
        if (got == 0) break;
        read.append(buffer.data(), static_cast<std::size_t>(got));
    }
    // Assigned only after reaching the end of the file, so a failed read leaves the caller's
    // string as it was.
    contents = std::move(read);
    return {};
}

IoResult WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temp;
    if (auto result = WriteTemporary(path, contents, temp); !result.Ok()) {
        if (!temp.empty()) ::unlink(temp.c_str());
        return result;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        const int error = errno;
        ::unlink(temp.c_str());
        return Failure("cannot replace", path, error);
    }
    // A bare name such as "prefs.json" has no parent part; its folder is the working directory.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return SyncFolder(folder);
}

}  // namespace engine
