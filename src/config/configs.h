#pragma once
// The config bundle: all game tuning, one binary file of a table followed by entry
// bodies. Loading reads only the table; an entry's body is decoded into its config the
// first time it is asked for ("resolved") and then kept, so every lookup of an entry
// returns the same shared, read-only object.
//
// Layout (fixed header little-endian): format byte (1), version (4 bytes, only logged),
// header size H (4 bytes), the table as one MessagePack array of rows [format, id, strid,
// classid, offset, size], then the bodies; a body starts at 9 + H + offset. A body is the
// MessagePack of one structure, stored as is, as an LZ4 block, or in a file the entry
// names (relative to the bundle's folder).
//
// Configs are found by numeric id or by string id ("@game_levels"), which the table
// holds as the CRC-32 of its text. With strict verification (the default) every loading
// or resolving failure throws GameException with its message; without it the failure is
// logged as a warning and the operation answers false or null. Main thread only.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/conf_entry.h"
#include "config/config_classes.h"
#include "config/entry_body.h"
#include "config/id_index.h"
#include "sync/meta.h"
#include "sync/msgpack_data_reader.h"
#include "util/error.h"
#include "util/memory_stream.h"

namespace game {

// A config class with its class id, as every generated class has.
template <class T>
concept ConfigClass = MetaStruct<T> && requires {
    { T::STATIC_CLASS_ID } -> std::convertible_to<uint32_t>;
};

class Configs {
public:
    static constexpr uint8_t BIN_REGULAR = 1;
    // Ids handed out at run time start above every id a bundle holds (those are 28-bit).
    static constexpr uint32_t MIN_GEN_ID = 536870912;

    // generated_classes: the game's class registry (factory, hierarchy, ConfBase access).
    // Throws std::invalid_argument when one of its parts is missing.
    explicit Configs(ConfigClasses generated_classes);

    // Reads the table of a bundle held in stream, which is kept for resolving entries.
    // FMT_FILE_REF entries then need SetFileRefFolder.
    bool Load(MemoryStream stream);
    // Reads the bundle file at path; FMT_FILE_REF paths are taken relative to its folder
    // unless SetFileRefFolder names another.
    bool LoadFile(const std::filesystem::path& path);
    // Forgets the bundle and every entry.
    void Clear();

    // The folder FMT_FILE_REF paths are relative to; empty means the bundle file's own.
    void SetFileRefFolder(std::filesystem::path folder) { file_ref_folder_ = std::move(folder); }
    void SetStrictLoadingVerification(bool strict) { strict_loading_verification_ = strict; }
    bool StrictLoadingVerification() const { return strict_loading_verification_; }

    // The resolved config, which must exist and be a T; otherwise GameException
    // "Invalid config: <strid or id>".
    template <MetaStruct T>
    std::shared_ptr<T> Get(std::string_view strid) {
        std::shared_ptr<T> conf = Find<T>(strid);
        Error::Verify(conf != nullptr, "Invalid config: {0}", strid);
        return conf;
    }
    template <MetaStruct T>
    std::shared_ptr<T> Get(uint32_t id) {
        std::shared_ptr<T> conf = Find<T>(id);
        Error::Verify(conf != nullptr, "Invalid config: {0}", id);
        return conf;
    }

    // The resolved config, or null when there is no such entry or it is not a T.
    template <MetaStruct T>
    std::shared_ptr<T> Find(std::string_view strid) {
        return std::dynamic_pointer_cast<T>(ResolveOrNull(EntryIndexOfStrid(strid)));
    }
    template <MetaStruct T>
    std::shared_ptr<T> Find(uint32_t id) {
        return std::dynamic_pointer_cast<T>(ResolveOrNull(EntryIndexOfId(id)));
    }
    template <MetaStruct T>
    std::shared_ptr<T> FindByStrID(std::string_view strid) {
        return Find<T>(strid);
    }
    template <MetaStruct T>
    std::shared_ptr<T> FindByID(uint32_t id) {
        return Find<T>(id);
    }

    // The entry, unresolved, or null.
    const ConfEntry* FindEntry(std::string_view strid) const;
    const ConfEntry* FindEntry(uint32_t id) const;
    bool EntryExists(uint32_t id) const { return FindEntry(id) != nullptr; }
    // Whether the entry exists and its class is T, or derived from T when not exact.
    template <ConfigClass T>
    bool EntryExists(uint32_t id, bool exact_type_matching) const {
        const ConfEntry* entry = FindEntry(id);
        if (!entry) return false;
        return exact_type_matching ? entry->class_id == T::STATIC_CLASS_ID
                                   : IsSameOrDerived(entry->class_id, T::STATIC_CLASS_ID);
    }
    // The entry's class id, or nothing.
    std::optional<uint32_t> TypeOf(uint32_t id) const;
    // The id of the entry with this string id; GameException "Invalid config: <strid>".
    uint32_t ValidID(std::string_view strid) const;
    // The strid text of the config with this id; GameException "Invalid config: <id>".
    std::string StrID(uint32_t id);

    // Entry i resolved, and entry i as it is; std::out_of_range past the end.
    std::shared_ptr<IMetaStruct> At(std::size_t i);
    const ConfEntry& operator[](std::size_t i) const;
    std::size_t Count() const { return data_.size(); }
    int32_t Resolved() const { return resolved_; }

    // Every entry, in table order.
    void Foreach(const std::function<void(const ConfEntry&)>& cb) const;
    // Every config whose class is T or derived from T, resolved, in table order; a
    // callback that returns bool stops the walk at its first false.
    template <ConfigClass T, class Callback>
    void Foreach(Callback&& cb) {
        for (std::size_t i = 0; i < data_.size(); ++i) {
            if (!IsSameOrDerived(data_[i].class_id, T::STATIC_CLASS_ID)) continue;
            std::shared_ptr<T> conf = std::dynamic_pointer_cast<T>(ResolveOrNull(i));
            if (!conf) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<Callback&, std::shared_ptr<T>>,
                                         bool>) {
                if (!cb(std::move(conf))) return;
            } else {
                cb(std::move(conf));
            }
        }
    }
    // The strid texts of all configs in table order (this resolves every entry).
    std::vector<std::string> GetList();

    // Appends entry under id and strid (a strid of 0 is not registered), which the entry's
    // strid then records. Returns 0, or 1 when the id exists, 2 when the strid is not 0
    // and exists; nothing changes then.
    int Add(uint32_t id, ConfEntry entry, uint32_t strid);
    // Puts entry where id's entry is; false when there is none. The ids stay as they were,
    // and so does the strid the entry records.
    bool Replace(uint32_t id, ConfEntry entry);

    // Forgets conf, when it is the resolved config of its entry, so that the next lookup
    // decodes the entry again.
    void Release(IMetaStruct& conf);
    // Marks conf's resolved entry for PurgeMarkedToRelease, which releases all marked.
    void MarkReleased(IMetaStruct& conf);
    void PurgeMarkedToRelease();

    // The numeric id of a string id: CRC-28 of the text after its first character,
    // followed by ".conf.js". std::out_of_range for an empty strid or one longer than
    // MAX_STRID_LENGTH. The loader takes the table's ids as they are and never calls it.
    static constexpr std::size_t MAX_STRID_LENGTH = 249;
    static uint32_t ID(std::string_view strid);
    // An id for a config made at run time: MIN_GEN_ID, then one more on every call.
    static uint32_t GenId();

    // condition; a false one throws msg with strict verification, else logs
    // "Loading failed! <msg>" as a warning.
    bool Check(bool condition, std::string_view msg) const;

    // Entries loaded, by kind: LZ4 (FMT_LZ4, FMT_LZ4_REF) and plain (FMT_BIN, FMT_FILE_REF).
    int32_t StatsLz4() const { return stats_lz4_; }
    int32_t StatsBin() const { return stats_bin_; }

private:
    static constexpr std::size_t kNoEntry = IdIndex::kNone;

    bool LoadTable(MemoryStream stream);
    // The rows of a table whose bytes start at table_bytes.
    bool ReadTable(std::span<const uint8_t> table_bytes, uint32_t header_size);
    bool ReadRow(MsgPackDataReader& table, int64_t bodies_start);
    std::size_t EntryIndexOfId(uint32_t id) const;
    std::size_t EntryIndexOfStrid(std::string_view strid) const;
    std::size_t EntryIndexOf(IMetaStruct& conf) const;
    // std::out_of_range unless i is an entry's position.
    void CheckIndex(std::size_t i) const;
    std::shared_ptr<IMetaStruct> ResolveOrNull(std::size_t index);
    std::shared_ptr<IMetaStruct> ResolveEntry(ConfEntry& entry);
    // The MessagePack of entry's body, or why there is none.
    EntryBody ReadBody(const ConfEntry& entry);
    void Forget(ConfEntry& entry);
    bool IsSameOrDerived(uint32_t class_id, uint32_t base_class_id) const {
        return classes_.is_same_or_derived(class_id, base_class_id);
    }

    ConfigClasses classes_;
    MemoryStream source_;
    std::filesystem::path bundle_folder_;
    std::filesystem::path file_ref_folder_;
    std::vector<ConfEntry> data_;
    IdIndex ids_;
    IdIndex strids_;
    int32_t resolved_ = 0;
    bool strict_loading_verification_ = true;
    int32_t stats_lz4_ = 0;
    int32_t stats_bin_ = 0;

    // Reused by every resolution, which is why two may never overlap.
    MemoryStream entry_stream_;
    MsgPackDataReader entry_msgp_reader_{std::span<const uint8_t>{}};
    std::string file_ref_contents_;

    static uint32_t last_gen_id_;
};

// Clear, then Load: a Configs that holds exactly the new bundle.
struct ConfigsExtensions {
    static bool Load(Configs& configs, MemoryStream stream);
};

}  // namespace game
