/*
 * Reads and replaces whole files with POSIX calls, reporting a failed call as an IoResult that
 * carries its errno. A read opens the file first and then judges the open descriptor, by kind and
 * by size, before taking any bytes. A write goes through a temporary file, a flush, a close, a
 * rename and a flush of the folder; each step runs only if the one before succeeded, and that
 * order is what protects the old contents.
 */
#include "engine/platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/platform/file_descriptor.h"

namespace engine {
namespace {

// Callers pass errno as an argument, so it is read before the string building here can change it.
IoResult Failure(std::string_view what, const std::filesystem::path& path, int error) {
    return IoResult{error, std::string(what) + " '" + path.string() + "': " + std::strerror(error)};
}

IoResult WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
    // write may take only part of the data: if 4 of 10 bytes go out, the loop goes round again
    // with the other 6. Empty contents succeed without a call.
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Failure("cannot write", path, errno);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Creates a uniquely named file beside path, writes contents and flushes it to disk.
IoResult WriteTemporary(const std::filesystem::path& path, std::string_view contents,
                        std::filesystem::path& temp) {
    // mkostemp overwrites the six X's in place, so name holds the real file name afterwards.
    // Staying in the same folder keeps the later rename within one file system.
    std::string name = path.string() + ".tmp-XXXXXX";
    FileDescriptor file(::mkostemp(name.data(), O_CLOEXEC));
    if (file.Get() < 0) return Failure("cannot create a temporary file for", path, errno);
    // Set only once the file exists; WriteFileAtomically takes a non-empty temp as the sign that
    // there is something to delete.
    temp = name;
    if (auto result = WriteAll(file.Get(), contents, temp); !result.Ok()) return result;
    if (::fsync(file.Get()) != 0) return Failure("cannot flush", temp, errno);
    // Closed by hand because the destructor would discard the result.
    if (file.Close() != 0) return Failure("cannot close", temp, errno);
    return {};
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// For files turned down by a check here rather than by a failed call, so the caller supplies both
// the error number and the wording.
IoResult Refusal(const std::filesystem::path& path, int error, const std::string& why) {
    return IoResult{error, "cannot read '" + path.string() + "': " + why};
}

std::string TooBig(std::size_t maxBytes) {
    return "it holds more than " + std::to_string(maxBytes) + " bytes, the most this kind of file may hold";
}

// A rename changes the folder, not the file, so it needs a flush of its own to survive a power
// cut.
IoResult SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return Failure("cannot open folder", folder, errno);
    if (::fsync(dir.Get()) != 0) return Failure("cannot flush folder", folder, errno);
    return {};
}

}  // namespace

IoResult ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO nobody writes to returns at once.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) return Failure("cannot open", path, errno);
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answers hold for the file being read
    // even if the path is replaced meanwhile.
    if (::fstat(file.Get(), &info) != 0) return Failure("cannot open", path, errno);
    if (!S_ISREG(info.st_mode)) {
        return Refusal(path, S_ISDIR(info.st_mode) ? EISDIR : EINVAL,
                       std::string("it is ") + KindOf(info.st_mode) + ", not a regular file");
    }
    // A file of exactly maxBytes is accepted.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Refusal(path, EFBIG, TooBig(maxBytes));
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Failure("cannot read", path, errno);

    // Collected in a local string, so a failure halfway leaves the caller's contents as they were.
    std::string read;
    read.reserve(static_cast<std::size_t>(info.st_size));
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return Failure("cannot read", path, errno);
        }
        // Only a read of 0 bytes ends the loop; the size from fstat serves as a hint for reserve,
        // since the file may have shrunk or grown.
        if (got == 0) break;
        // The file may grow while it is read.
        if (read.size() + static_cast<std::size_t>(got) > maxBytes) return Refusal(path, EFBIG, TooBig(maxBytes));
        read.append(buffer.data(), static_cast<std::size_t>(got));
    }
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
        // Saved first, because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temp.c_str());
        return Failure("cannot replace", path, error);
    }
    // A bare name such as save.dat has no parent path, so the current folder is flushed.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return SyncFolder(folder);
}

}  // namespace engine
