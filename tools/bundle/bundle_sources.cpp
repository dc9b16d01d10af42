/*
 * Turns one JSON source, or a folder of them, into a checked list of entries whose bodies are
 * already encoded for the bundle. ReadSources goes through the files in sorted order; ReadDocument
 * parses each and hands its entries to ReadEntry, and CheckUnique looks at the whole list once it
 * is complete. The checks on a parsed document throw ConfigJsonError with a JSON pointer, and
 * ReadDocument rethrows that as a BundleError with the file or entry in front. The version seen so
 * far is carried from file to file, so that files can be held to the same one.
 */
#include "bundle/bundle_sources.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "bundle/config_json.h"
#include "config/conf_entry.h"
#include "config/configs.h"
#include "engine/platform/file_io.h"
#include "engine/templates/json_text.h"
#include "generated/autogen_bundle.h"
#include "generated/configs.h"
#include "save/hash.h"

namespace game::bundle {
namespace {

// These sets are closed: a key that the code below learns to read must be added here too, or
// CheckKeys refuses it.
const std::set<std::string, std::less<>> kDocumentKeys = {"format", "version", "entries"};
const std::set<std::string, std::less<>> kEntryKeys = {"class",  "strid",    "id",
                                                        "format", "classid", "config"};

// A path to a single file is taken whatever its extension; the .json filter applies only inside a
// folder. The error_code overloads return false instead of throwing, so a path that is missing
// ends in the BundleError below.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& src) {
    std::error_code error;
    if (std::filesystem::is_regular_file(src, error)) return {src};
    if (!std::filesystem::is_directory(src, error)) {
        throw BundleError(src.string() + ": no such file or folder");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(src)) {
        if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
    }
    if (files.empty()) throw BundleError(src.string() + ": holds no .json sources");
    // Directory iteration has no specified order. Sorting fixes the order of the entries, and with
    // it which of two clashing files an error names.
    std::sort(files.begin(), files.end());
    return files;
}

// Both kinds of failure become BundleError here, because ReadDocument calls this outside its try
// block.
Json ParseFile(const std::filesystem::path& file) {
    std::string text;
    const engine::IoResult read = engine::ReadWholeFile(file, text, engine::kMaxResourceBytes);
    if (!read.Ok()) throw BundleError(read.message);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw BundleError(file.string() + ": not valid JSON: " + error.what());
    }
}

// Stops at the first unknown key, so a misspelt optional key is an error instead of being silently
// ignored.
void CheckKeys(const Json& object, const std::set<std::string, std::less<>>& allowed,
               const std::string& pointer, const std::string& what) {
    for (const auto& [key, value] : object.items()) {
        if (!allowed.contains(key)) throw ConfigJsonError(engine::JsonPointerChild(pointer, key), "unknown key of " + what);
    }
}

// The entry's class: a generated config the loader can resolve.
const TypeInfo& EntryClass(const Json& entry, const std::string& pointer) {
    const std::string at = engine::JsonPointerChild(pointer, "class");
    if (!entry.contains("class")) throw ConfigJsonError(at, "missing: every entry names its class");
    const Json& name = entry.at("class");
    if (!name.is_string()) throw ConfigJsonError(at, std::string("expected a class name, got ") + name.type_name());
    const TypeInfo* type = AutogenBundle::FindType(name.get_ref<const std::string&>());
    // A type without a create function is refused with the same message as a name that is not
    // found.
    if (!type || !type->create) throw ConfigJsonError(at, "unknown class " + name.dump());
    if (!AutogenBundle::IsSameOrDerived(type->class_id, ConfBase::STATIC_CLASS_ID)) {
        throw ConfigJsonError(at, std::string(type->name) +
                                      " is no config of its own: it does not derive from ConfBase");
    }
    // The class name alone decides the type; a classid is only compared with it and never selects
    // one.
    if (entry.contains("classid")) {
        const std::string id_at = engine::JsonPointerChild(pointer, "classid");
        const uint32_t class_id = UInt32From(entry.at("classid"), id_at);
        if (class_id != type->class_id) {
            throw ConfigJsonError(id_at, std::to_string(class_id) + " is not the class id of " +
                                             std::string(type->name) + ", " +
                                             std::to_string(type->class_id));
        }
    }
    return *type;
}

// The caller must have checked that strid is a JSON string, since get_ref throws otherwise.
// Lengths count bytes and include the "@": "@" alone is refused, "@a" is the shortest text
// accepted.
std::string CheckedStridText(const Json& strid, const std::string& pointer) {
    const std::string& text = strid.get_ref<const std::string&>();
    if (text.size() < 2 || text[0] != '@') {
        throw ConfigJsonError(pointer, "a string id is \"@\" followed by a name, got " + strid.dump());
    }
    if (text.size() > Configs::MAX_STRID_LENGTH) {
        throw ConfigJsonError(pointer, "a string id has at most " +
                                           std::to_string(Configs::MAX_STRID_LENGTH) + " characters");
    }
    return text;
}

// What a ConfBase field of the config may say: nothing, or what the entry says.
void CheckAgrees(const Json& config, const std::string& field, const Json& expected,
                 const std::string& pointer, const std::string& source) {
    // A field that is absent agrees with anything, but an explicit null counts as present and
    // differs.
    if (!config.contains(field) || config.at(field) == expected) return;
    throw ConfigJsonError(engine::JsonPointerChild(pointer, field), "the config's " + field + " " +
                                                         config.at(field).dump() + " differs from the " +
                                                         source + " " + expected.dump());
}

SourceEntry ReadEntry(const Json& entry, const std::string& pointer) {
    if (!entry.is_object()) {
        throw ConfigJsonError(pointer, std::string("expected an entry object, got ") + entry.type_name());
    }
    CheckKeys(entry, kEntryKeys, pointer, "an entry");
    const TypeInfo& type = EntryClass(entry, pointer);
    SourceEntry result;
    result.class_id = type.class_id;

    // Both stay empty unless strid is given as text. A numeric strid can't be turned back into its
    // text, so it yields no default id, and there is nothing to compare the config's own strid
    // with.
    std::optional<std::string> strid_text;
    std::optional<uint32_t> default_id;
    if (entry.contains("strid")) {
        const Json& strid = entry.at("strid");
        const std::string at = engine::JsonPointerChild(pointer, "strid");
        if (strid.is_string()) {
            strid_text = CheckedStridText(strid, at);
            result.strid = Hash::CRC32(*strid_text);
            default_id = Configs::ID(*strid_text);
        } else {
            result.strid = UInt32From(strid, at);
        }
    }
    // An explicit id wins over the one derived from the text. With "strid": "@a" and no id, the id
    // is Configs::ID("@a"); with "strid": 77 and no id, the entry is refused.
    if (entry.contains("id")) {
        result.id = UInt32From(entry.at("id"), engine::JsonPointerChild(pointer, "id"));
        if (result.id == 0) throw ConfigJsonError(engine::JsonPointerChild(pointer, "id"), "0 is no config id");
    } else if (default_id) {
        result.id = *default_id;
    } else {
        throw ConfigJsonError(engine::JsonPointerChild(pointer, "id"),
                              "missing: an entry without a string id text needs its id");
    }
    if (entry.contains("format")) {
        const std::string at = engine::JsonPointerChild(pointer, "format");
        const uint32_t format = UInt32From(entry.at("format"), at);
        if (format != ConfEntry::FMT_BIN && format != ConfEntry::FMT_LZ4) {
            throw ConfigJsonError(at, "pack stores bodies plainly (0) or LZ4-compressed (1), not as " +
                                          std::to_string(format));
        }
        // An optional holding 0 is not an empty one: 0 insists on a plain body, while empty leaves
        // the choice open.
        result.format = format;
    }

    const std::string config_at = engine::JsonPointerChild(pointer, "config");
    // A copy, because the document is const and the id and strid are written into it below. A
    // missing config becomes an empty object, but an explicit null is refused.
    Json config = entry.contains("config") ? entry.at("config") : Json::object();
    if (!config.is_object()) {
        throw ConfigJsonError(config_at, std::string("expected an object (") + std::string(type.name) +
                                             "), got " + config.type_name());
    }
    // The comparison must come before the assignment, which would otherwise overwrite a
    // conflicting value unnoticed.
    CheckAgrees(config, "id", result.id, config_at, "entry's id");
    config["id"] = result.id;
    if (strid_text) {
        CheckAgrees(config, "strid", *strid_text, config_at, "entry's strid");
        config["strid"] = *strid_text;
    }
    result.body = BodyFromJson(config, type, config_at);
    return result;
}

// Runs before the entry is checked, so it tests each type itself and accepts any JSON value. Entry
// 2 of a.json with strid "@x" becomes: a.json: entry 2 "@x". With a numeric strid and id 7 it
// becomes: a.json: entry 2 (id 7). The index counts from 0.
std::string EntryLabel(const std::filesystem::path& file, std::size_t index, const Json& entry) {
    std::string label = file.string() + ": entry " + std::to_string(index);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a temporary concatenation here.
    if (entry.is_object() && entry.contains("strid") && entry.at("strid").is_string()) {
        label.append(" ").append(entry.at("strid").dump());
    } else if (entry.is_object() && entry.contains("id")) {
        label.append(" (id ").append(entry.at("id").dump()).append(")");
    }
    return label;
}

struct VersionSeen {
    uint32_t version;
    std::string file;
};

void ReadDocument(const std::filesystem::path& file, BundleSources& sources,
                  std::optional<VersionSeen>& version) {
    const Json document = ParseFile(file);
    try {
        if (!document.is_object()) {
            throw ConfigJsonError("", std::string("expected an object, got ") + document.type_name());
        }
        CheckKeys(document, kDocumentKeys, "", "a source");
        if (document.contains("format") && UInt32From(document.at("format"), "/format") != 1) {
            throw ConfigJsonError("/format", "pack writes bundles of format 1");
        }
        if (document.contains("version")) {
            const uint32_t given = UInt32From(document.at("version"), "/version");
            // Comparing with the latest version seen is enough, as those before it agreed. If
            // a.json and b.json say 3 and c.json says 4, the error is raised for c.json and names
            // b.json; files without a version are passed over.
            if (version && version->version != given) {
                throw ConfigJsonError("/version", std::to_string(given) + " differs from " +
                                                      std::to_string(version->version) + " in " +
                                                      version->file);
            }
            version = VersionSeen{given, file.string()};
        }
    } catch (const ConfigJsonError& error) {
        throw BundleError(file.string() + ": " + error.what());
    }
    // A source without entries is valid and can still set the version.
    if (!document.contains("entries")) return;
    const Json& entries = document.at("entries");
    if (!entries.is_array()) {
        throw BundleError(file.string() + ": /entries: expected an array, got " + entries.type_name());
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Made outside the try block so that the handler can use it too.
        const std::string label = EntryLabel(file, i, entries[i]);
        try {
            SourceEntry entry = ReadEntry(entries[i], engine::JsonPointerChild("/entries", i));
            entry.origin = label;
            sources.entries.push_back(std::move(entry));
        } catch (const ConfigJsonError& error) {
            throw BundleError(label + ": " + error.what());
        }
    }
}

// The loader refuses a bundle in which two entries share an id or a non-zero strid.
void CheckUnique(const std::vector<SourceEntry>& entries) {
    // The maps point into the caller's vector, which must not change while they are in use. On a
    // duplicate, emplace keeps the earlier entry, so the message blames the later one and names
    // the earlier as the holder.
    std::map<uint32_t, const SourceEntry*> ids;
    std::map<uint32_t, const SourceEntry*> strids;
    for (const SourceEntry& entry : entries) {
        const auto [by_id, id_is_new] = ids.emplace(entry.id, &entry);
        if (!id_is_new) {
            throw BundleError(entry.origin + ": id " + std::to_string(entry.id) + " is taken by " +
                              by_id->second->origin + "; give one of them another \"id\"");
        }
        // Zero stands for no string id, so many entries may have it. The others are compared by
        // CRC-32, so two different texts with the same checksum clash as well.
        if (entry.strid == 0) continue;
        const auto [by_strid, strid_is_new] = strids.emplace(entry.strid, &entry);
        if (!strid_is_new) {
            throw BundleError(entry.origin + ": its strid (CRC-32 " + std::to_string(entry.strid) +
                              ") is taken by " + by_strid->second->origin);
        }
    }
}

}  // namespace

BundleSources ReadSources(const std::filesystem::path& src) {
    BundleSources sources;
    std::optional<VersionSeen> version;
    for (const std::filesystem::path& file : SourceFiles(src)) ReadDocument(file, sources, version);
    // If no file gives a version, it stays 0.
    if (version) sources.version = version->version;
    // Has to wait until every file is read, since the two entries that clash may come from
    // different files.
    CheckUnique(sources.entries);
    return sources;
}

}  // namespace game::bundle
