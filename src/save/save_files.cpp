/*
 * Wraps the POSIX calls that make a file replacement survive a crash, and finds or deletes what
 * interrupted replacements leave behind. WriteDurably must finish before ReplaceAtomically, since
 * the rename may only expose content already flushed. Writing, reading and renaming throw on
 * failure, while searching and deleting are best effort and skip what they cannot handle.
 */
#include "save/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/platform/file_descriptor.h"
#include "engine/platform/file_io.h"

namespace game::save_files {
namespace {

// Keeps errno as the exception's code, so a caller can recognise ENOSPC without parsing the
// message.
[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Flushing a file does not cover its name in the folder; a rename is durable only once the folder
// is flushed too.
void FlushFolder(const std::filesystem::path& folder) {
    engine::FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) ThrowErrno("Can't open folder: " + folder.string());
    if (::fsync(dir.Get()) != 0) ThrowErrno("Can't flush folder: " + folder.string());
}

// A bare name such as game.dat has an empty parent path, which cannot be opened, so "." stands for
// it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

void WriteDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    engine::FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) ThrowErrno("Can't create file: " + path.string());
    // write may take fewer bytes than asked: if 4096 of 10000 are taken, the loop goes on with the
    // remaining 5904. EINTR means nothing was written, so the same span is tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Can't write file: " + path.string());
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    if (::fsync(file.Get()) != 0) ThrowErrno("Can't flush file: " + path.string());
    // Closed explicitly so that an error reported by close still fails the save.
    if (file.Close() != 0) ThrowErrno("Can't close file: " + path.string());
}

std::vector<uint8_t> ReadWhole(const std::filesystem::path& path) {
    std::string content;
    const engine::IoResult read = engine::ReadWholeFile(path, content, kMaxSaveFileBytes);
    if (!read.Ok()) throw std::runtime_error(read.message);
    return {content.begin(), content.end()};
}

// rename replaces the target in one step only within one file system; across two it fails, so the
// temporary belongs beside the data file. If the folder flush throws, the rename has already
// happened.
void ReplaceAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        ThrowErrno("Can't move " + from.string() + " to " + to.string());
    }
    FlushFolder(FolderOf(to));
}

// For game.dat the prefix is game.dat.~, which matches game.dat.~0.25 and game.dat.~0.25.bak but
// not game.dat itself. A folder that cannot be opened gives an empty list.
std::vector<std::filesystem::path> FindLeftovers(const std::filesystem::path& data_file) {
    const std::string prefix = data_file.filename().string() + ".~";
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(data_file), error), end; !error && it != end;
         it.increment(error)) {
        if (!it->path().filename().string().starts_with(prefix)) continue;
        std::error_code entry_error;
        if (!it->is_regular_file(entry_error)) continue;
        const auto written = it->last_write_time(entry_error);
        if (!entry_error) found.emplace_back(written, it->path());
    }
    // Pairs compare by time first, then by path, so equal times still give a fixed order.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a > b; });
    std::vector<std::filesystem::path> paths;
    paths.reserve(found.size());
    for (auto& entry : found) paths.push_back(std::move(entry.second));
    return paths;
}

void RemoveLeftovers(const std::filesystem::path& data_file) {
    for (const auto& leftover : FindLeftovers(data_file)) {
        std::error_code ignored;
        std::filesystem::remove(leftover, ignored);
    }
}

void RemoveIfRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link is left alone as well.
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
}

}  // namespace game::save_files
