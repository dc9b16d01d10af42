#include "codegen/output.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <system_error>

#include "codegen/cpp_text.h"
#include "engine/platform/file_io.h"

namespace codegen {

namespace {

namespace fs = std::filesystem;

// The file's text, or nothing when there is no file; a file that is there but cannot be
// read (a FIFO, a device, a huge file) is an error rather than taken for missing.
std::optional<std::string> ReadIfExists(const fs::path& path) {
    std::string text;
    const engine::IoResult read = engine::ReadWholeFile(path, text, engine::kMaxResourceBytes);
    if (read.errorNumber == ENOENT) return std::nullopt;
    if (!read.Ok()) throw OutputError(read.message);
    return text;
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test
// that does not scan the rest.
bool IsGenerated(const std::string& content) {
    return content.rfind(kBannerStart, 0) == 0;
}

// Through a temporary file and a rename, so that an interrupted run leaves either the
// old file or the new one.
void WriteFile(const fs::path& path, const std::string& content) {
    // The temporary file sits beside its target, "a.h.tmp" for "a.h", so the rename stays within
    // one folder.
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        // Closing flushes the buffer, so a failure such as a full disk shows in the test below;
        // the destructor would not report it.
        out.close();
        if (!out) throw OutputError("cannot write " + temporary.string());
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        // The message is taken first because the removal reuses the same error variable.
        const std::string reason = error.message();
        fs::remove(temporary, error);
        throw OutputError("cannot replace " + path.string() + ": " + reason);
    }
}

}  // namespace

WriteSummary WriteGeneratedFiles(const std::map<std::string, std::string>& files,
                                 const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
        throw OutputError("cannot create the folder " + dir.string() + ": " + error.message());
    }

    std::map<std::string, std::string> to_write;
    for (const auto& [name, content] : files) {
        const std::optional<std::string> existing = ReadIfExists(dir / name);
        if (existing && !IsGenerated(*existing)) {
            throw OutputError((dir / name).string() +
                              " exists and was not written by triform-codegen: not replacing it");
        }
        // An absent file is an empty optional, which compares unequal to any string, so new files
        // are queued here as well.
        if (existing != content) to_write.emplace(name, content);
    }

    WriteSummary summary;
    summary.unchanged = static_cast<int>(files.size() - to_write.size());
    for (const auto& [name, content] : to_write) {
        WriteFile(dir / name, content);
        ++summary.written;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || files.count(name) != 0) continue;
        // Files without the banner stay. A leftover ".tmp" file that begins with the banner is
        // removed.
        const std::optional<std::string> content = ReadIfExists(entry.path());
        if (content && IsGenerated(*content)) {
            fs::remove(entry.path());
            ++summary.removed;
        }
    }
    return summary;
}

}  // namespace codegen
