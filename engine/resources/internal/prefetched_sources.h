#pragma once
// The files one load needs, read and parsed ahead of building: a template's document and
// those of the templates and resources it names. Reading touches no shared state, so it
// runs on a worker thread; the prototypes are then built from it on the main thread.
// Sources only: this header pulls in nlohmann-json.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/internal/resource_files.h"

namespace engine {

class PrefetchedSources {
public:
    // Files that cannot be read or parsed are left out: building reads them again and
    // reports the fault where it is met.
    static PrefetchedSources Read(const std::filesystem::path& root, const ResourceFile& file);

    // Null when the file was not read ahead.
    const nlohmann::json* Document(const std::string& label) const;
    const std::string* Text(const std::string& label) const;
    // The files a resource path named when it was looked up ahead; null when it was not.
    const std::vector<ResourceFile>* Found(std::string_view path, ResourceKind kind) const;

private:
    void Add(const std::filesystem::path& root, const ResourceFile& file);
    void AddNamedIn(const std::filesystem::path& root, const nlohmann::json& node);

    std::map<std::string, nlohmann::json> documents_;
    std::map<std::string, std::string> texts_;
    std::map<std::pair<ResourceKind, std::string>, std::vector<ResourceFile>> found_;
};

// A template file's document; ResourceError naming the file when it is not valid JSON.
nlohmann::json ParseTemplate(const ResourceFile& file, const std::string& contents);

}  // namespace engine
