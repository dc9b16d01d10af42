/*
 * Maps resource paths to files below a root folder and reads them. FindResourceFiles and
 * ListResourceFolder check the path, then share Scan, which lists a single folder without
 * descending and filters by name and kind. ReadResourceFile takes one of the resulting records and
 * loads it under a size limit.
 */
#include "engine/resources/internal/resource_files.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/platform/file_io.h"
#include "engine/resources/resource_error.h"

namespace engine {
namespace {

constexpr std::string_view kTemplateSuffix = ".prefab.json";

// Only plain names separated by single slashes: nothing that could leave the root.
bool IsValidPath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // An empty part covers a leading, trailing or doubled slash: "a//b" splits into "a", ""
        // and "b" and is refused at the second part.
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos ||
            part.find('\0') != std::string_view::npos) {
            return false;
        }
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::vector<ResourceFile> Scan(const std::filesystem::path& root, std::string_view folder,
                               std::optional<std::string_view> name, ResourceKind kind) {
    const std::filesystem::path directory = folder.empty() ? root : root / std::filesystem::path(folder);
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    // A folder that is missing or cannot be opened counts as holding no files, not as an error.
    if (error) return {};

    std::vector<ResourceFile> files;
    for (const auto& entry : entries) {
        // Folders are left out; anything else of the name (a FIFO, a device, a link to one)
        // is found, so that reading it refuses it and says what it is, not "not found".
        const bool is_folder = entry.is_directory(error);
        if (error || is_folder) continue;
        const std::string filename = entry.path().filename().string();
        // Cuts at the first dot: "Crown.prefab.json" gives "Crown", a name without a dot stays
        // whole, and one starting with a dot gives an empty stem and is skipped.
        const std::string stem = filename.substr(0, filename.find('.'));
        if (stem.empty() || (name && stem != *name)) continue;
        // The full suffix decides, so "Crown.json" is a text asset with the same resource path as
        // "Crown.prefab.json".
        const ResourceKind file_kind = filename.ends_with(kTemplateSuffix) ? ResourceKind::Template : ResourceKind::Text;
        if (kind != ResourceKind::Any && kind != file_kind) continue;
        const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
        files.push_back({prefix + stem, prefix + filename, file_kind});
    }
    // Directory iteration has no guaranteed order; sorting gives callers that take the first match
    // the same file each time.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.label < b.label; });
    return files;
}

}  // namespace

std::vector<ResourceFile> FindResourceFiles(const std::filesystem::path& root, std::string_view path,
                                            ResourceKind kind) {
    // Has to come before the path is joined to the root, since joining an absolute path would
    // replace the root.
    if (!IsValidPath(path)) return {};
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return Scan(root, "", path, kind);
    return Scan(root, path.substr(0, slash), path.substr(slash + 1), kind);
}

std::vector<ResourceFile> ListResourceFolder(const std::filesystem::path& root, std::string_view folder,
                                             ResourceKind kind) {
    // Forgives one trailing slash: "Objects/" works like "Objects", while "Objects//" still fails
    // the check below.
    if (folder.ends_with('/')) folder.remove_suffix(1);
    if (!folder.empty() && !IsValidPath(folder)) return {};
    return Scan(root, folder, std::nullopt, kind);
}

std::string ReadResourceFile(const std::filesystem::path& root, const ResourceFile& file) {
    const std::size_t cap = file.kind == ResourceKind::Template ? kMaxTemplateBytes : kMaxResourceBytes;
    std::string contents;
    // The label, not the resource path, leads to the file, because the path has lost its
    // extension.
    const IoResult read = ReadWholeFile(root / std::filesystem::path(file.label), contents, cap);
    if (!read.Ok()) throw ResourceError(file.label + ": " + read.message);
    return contents;
}

}  // namespace engine
