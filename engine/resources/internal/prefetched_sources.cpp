/*
 * Walks a template and everything it refers to, storing parsed documents, raw texts and path
 * lookups for a later build. Add reads one file and AddNamedIn searches its JSON for further
 * names, each calling the other until nothing new turns up. Documents and texts are keyed by file
 * label, lookups by kind and path.
 */
#include "engine/resources/internal/prefetched_sources.h"

#include <exception>

#include "engine/resources/resource_error.h"
#include "engine/templates/field_source.h"

namespace engine {

nlohmann::json ParseTemplate(const ResourceFile& file, const std::string& contents) {
    try {
        return nlohmann::json::parse(contents);
    } catch (const nlohmann::json::parse_error& error) {
        // Rethrown as a ResourceError so that the message names the file; during prefetching, Add
        // catches it.
        throw ResourceError(file.label + ": not valid JSON: " + error.what());
    }
}

PrefetchedSources PrefetchedSources::Read(const std::filesystem::path& root, const ResourceFile& file) {
    PrefetchedSources sources;
    sources.Add(root, file);
    return sources;
}

const nlohmann::json* PrefetchedSources::Document(const std::string& label) const {
    auto it = documents_.find(label);
    return it == documents_.end() ? nullptr : &it->second;
}

const std::string* PrefetchedSources::Text(const std::string& label) const {
    auto it = texts_.find(label);
    return it == texts_.end() ? nullptr : &it->second;
}

const std::vector<ResourceFile>* PrefetchedSources::Found(std::string_view path, ResourceKind kind) const {
    auto it = found_.find(std::pair(kind, std::string(path)));
    return it == found_.end() ? nullptr : &it->second;
}

void PrefetchedSources::Add(const std::filesystem::path& root, const ResourceFile& file) {
    // Ends the recursion as well as saving work: a template is stored before its names are
    // followed, so templates that name each other stop here.
    if (documents_.contains(file.label) || texts_.contains(file.label)) return;
    try {
        std::string contents = ReadResourceFile(root, file);
        if (file.kind != ResourceKind::Template) {
            texts_.emplace(file.label, std::move(contents));
            return;
        }
        // The reference stays valid while the recursion adds more documents, because inserting
        // into a std::map does not move existing elements.
        const nlohmann::json& document = documents_.emplace(file.label, ParseTemplate(file, contents)).first->second;
        AddNamedIn(root, document);
    } catch (const std::exception&) {
        // Left for the build to read again and report in context.
    }
}

void PrefetchedSources::AddNamedIn(const std::filesystem::path& root, const nlohmann::json& node) {
    auto add_first = [&](std::string_view path, ResourceKind kind) {
        // An empty result is recorded too, so Found can tell a path that led nowhere (empty list)
        // from one not looked up (null). Only the first file in name order is read.
        const auto& files = found_.try_emplace({kind, std::string(path)}, FindResourceFiles(root, path, kind)).first->second;
        if (!files.empty()) Add(root, files.front());
    };
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text.starts_with(kResourceReferencePrefix)) {
            add_first(std::string_view(text).substr(kResourceReferencePrefix.size()), ResourceKind::Any);
        }
    } else if (node.is_object()) {
        // The value under "template" is a bare path; strings elsewhere count as references only
        // with the prefix.
        if (auto it = node.find("template"); it != node.end() && it->is_string()) {
            add_first(it->get_ref<const std::string&>(), ResourceKind::Template);
        }
        for (const auto& [key, value] : node.items()) AddNamedIn(root, value);
    } else if (node.is_array()) {
        for (const auto& value : node) AddNamedIn(root, value);
    }
}

}  // namespace engine
