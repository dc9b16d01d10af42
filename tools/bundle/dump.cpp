#include "bundle/dump.h"

#include <exception>
#include <memory>
#include <span>
#include <string>

#include "config/entry_body.h"
#include "config/game_configs.h"
#include "engine/platform/file_io.h"
#include "engine/templates/json_text.h"
#include "generated/autogen_bundle.h"
#include "util/memory_stream.h"

namespace game::bundle {
namespace {

// Where below pointer a text is not valid UTF-8 (JSON cannot hold it), or "".
std::string InvalidTextAt(const Json& value, const std::string& pointer) {
    if (value.is_string()) {
        try {
            (void)value.dump();
        } catch (const Json::type_error&) {
            return pointer;
        }
        return {};
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (std::string at = InvalidTextAt(value[i], engine::JsonPointerChild(pointer, i)); !at.empty()) return at;
        }
    }
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (std::string at = InvalidTextAt(member, engine::JsonPointerChild(pointer, key)); !at.empty()) return at;
        }
    }
    return {};
}

// "entry 3 (id 1001, ConfOpponents)", the way a failure names the entry.
std::string EntryName(std::size_t index, const ConfEntry& entry) {
    const TypeInfo* type = AutogenBundle::FindType(entry.class_id);
    return "entry " + std::to_string(index) + " (id " + std::to_string(entry.id) + ", " +
           (type ? std::string(type->name) : "class " + std::to_string(entry.class_id)) + ")";
}

// The loader says what went wrong in an entry's body, not where; reading the body as the
// tool reads one names the field. The body may be stored in the bundle (plain or LZ4) or
// in a file it references below folder. "" when the body cannot be had or reads without fault.
std::string FieldAtFault(const std::string& bundle, const std::filesystem::path& folder, const ConfEntry& entry) {
    const TypeInfo* type = AutogenBundle::FindType(entry.class_id);
    if (!type || entry.stream_pos < 0 || entry.stream_size < 0 ||
        entry.stream_pos + entry.stream_size > static_cast<int64_t>(bundle.size())) {
        return {};
    }
    const std::span<const uint8_t> stored(reinterpret_cast<const uint8_t*>(bundle.data()) + entry.stream_pos,
                                          static_cast<std::size_t>(entry.stream_size));
    EntryBody body{stored, {}};
    std::string referenced;
    if (entry.format == ConfEntry::FMT_LZ4) {
        body = DecodeLz4Body(stored, entry.id);
    } else if (entry.format == ConfEntry::FMT_FILE_REF) {
        body = ReadReferencedFile(stored, folder, entry.id, referenced);
    } else if (entry.format != ConfEntry::FMT_BIN) {
        return {};
    }
    if (!body.Ok()) return {};
    try {
        (void)JsonFromBody(body.bytes, *type);
    } catch (const GameException& error) {
        return error.what();
    }
    return {};
}

}  // namespace

Json DumpBundle(const std::filesystem::path& bundle) {
    std::string bytes;
    const engine::IoResult read = engine::ReadWholeFile(bundle, bytes, kMaxBundleBytes);
    if (!read.Ok()) throw GameException(read.message);
    MemoryStream stream;
    stream.Write({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});

    const std::unique_ptr<Configs> configs = CreateGameConfigs();
    const std::filesystem::path folder = std::filesystem::absolute(bundle).parent_path();
    configs->SetFileRefFolder(folder);
    configs->Load(std::move(stream));

    // The loader has checked the header; it keeps the version only for its log.
    uint32_t version = 0;
    for (int i = 0; i < 4; ++i) version |= uint32_t{static_cast<uint8_t>(bytes[1 + i])} << (8 * i);
    Json entries = Json::array();
    for (std::size_t i = 0; i < configs->Count(); ++i) {
        const ConfEntry& entry = (*configs)[i];
        std::shared_ptr<IMetaStruct> conf;
        try {
            conf = configs->At(i);
        } catch (const std::exception& error) {
            const std::string field = FieldAtFault(bytes, folder, entry);
            throw GameException(EntryName(i, entry) + ": " + error.what() + (field.empty() ? "" : " at " + field));
        }
        const Json config = JsonOf(*conf);
        if (const std::string at = InvalidTextAt(config, "/entries/" + std::to_string(i) + "/config"); !at.empty()) {
            throw GameException(EntryName(i, entry) + ": " + at + ": the text is not valid UTF-8");
        }
        entries.push_back({{"id", entry.id},
                           {"strid", entry.strid},
                           {"classid", entry.class_id},
                           {"format", entry.format},
                           {"class", AutogenBundle::FindType(entry.class_id)->name},
                           {"config", config}});
    }
    return {{"format", static_cast<uint8_t>(bytes[0])}, {"version", version}, {"entries", entries}};
}

}  // namespace game::bundle
