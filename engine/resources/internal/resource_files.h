#pragma once
// Where resource paths lead on disk. A file's resource path is its path below the root
// up to the first dot of its name: "Objects/Crown/Crown.prefab.json" is "Objects/Crown/Crown",
// "ext_config/configs/packed_bundle" is itself. ".prefab.json" files are templates, every
// other file a text asset.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resource_kind.h"

namespace engine {

struct ResourceFile {
    std::string path;   // the resource path
    std::string label;  // the file below the root, as messages name it
    ResourceKind kind;
};

// The files a resource path names, in name order, keeping those of the wanted kind.
// Empty for a path that is malformed ("", "..", "a//b", an absolute path) or leads nowhere.
std::vector<ResourceFile> FindResourceFiles(const std::filesystem::path& root, std::string_view path,
                                            ResourceKind kind);
// The files directly in a folder ("" is the root itself), in name order.
std::vector<ResourceFile> ListResourceFolder(const std::filesystem::path& root, std::string_view folder,
                                             ResourceKind kind);
// The whole file, a regular one of at most kMaxTemplateBytes (a template) or
// kMaxResourceBytes (anything else); ResourceError naming it and why otherwise.
std::string ReadResourceFile(const std::filesystem::path& root, const ResourceFile& file);

}  // namespace engine
