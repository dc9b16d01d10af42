/*
 * Loads a table of entries from a bundle and decodes a body when its config is first asked for.
 * LoadTable checks the fixed header, then ReadTable and ReadRow turn each row into a ConfEntry
 * that Add files under its id and strid. Lookups go from an id or strid hash to a position in
 * data_, and ResolveEntry decodes what lies there and keeps the object in the entry. Body
 * positions refer to source_, so it must stay as loaded while entries are still to be resolved.
 * Failures of loading and resolving pass through Check, which throws or warns.
 */
#include "config/configs.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "config/entry_body.h"
#include "engine/platform/file_io.h"
#include "save/hash.h"
#include "util/format.h"
#include "util/log.h"
#include "util/stream_extensions.h"

namespace game {
namespace {

// One format byte, four version bytes and four header size bytes.
constexpr std::size_t kHeaderSize = 9;
// The shortest row: a one-byte array header and six one-byte integers. The table's
// containers are sized by this, never by what its headers claim.
constexpr std::size_t kSmallestRowBytes = 7;
constexpr std::string_view kIdSuffix = ".conf.js";

// Puts the lowest byte first whatever the machine's own order: 10 01 00 00 in hex gives 0x10 +
// 0x100 = 272.
uint32_t ReadLittleEndian32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

// The span borrows the stream's memory, so the stream must outlive it and not be written
// meanwhile. Cutting it at Length() leaves out bytes of the buffer beyond the content.
std::span<const uint8_t> ContentOf(const MemoryStream& stream) {
    return stream.GetBuffer().first(static_cast<std::size_t>(stream.Length()));
}

}  // namespace

// Static, so all Configs objects draw from one sequence and their generated ids don't collide.
uint32_t Configs::last_gen_id_ = Configs::MIN_GEN_ID;

// The three functions are called later without a test of their own, so an empty one is refused
// here.
Configs::Configs(ConfigClasses generated_classes) : classes_(std::move(generated_classes)) {
    if (!classes_.create_by_id || !classes_.is_same_or_derived || !classes_.conf_base_fields) {
        throw std::invalid_argument(
            "generated_classes: needs the factory, the hierarchy test and the ConfBase access");
    }
}

// A stream has no folder, so the one left by an earlier LoadFile is dropped; file references would
// otherwise be looked up beside the wrong bundle.
bool Configs::Load(MemoryStream stream) {
    bundle_folder_.clear();
    return LoadTable(std::move(stream));
}

bool Configs::LoadFile(const std::filesystem::path& path) {
    std::string contents;
    const engine::IoResult read = engine::ReadWholeFile(path, contents, kMaxBundleBytes);
    if (!read.Ok()) return Check(false, "Bundle read error: " + read.message);
    MemoryStream stream;
    stream.Write({reinterpret_cast<const uint8_t*>(contents.data()), contents.size()});
    // Made absolute now because references are read at first lookup, when the working directory
    // may have changed. LoadTable is called rather than Load, which would clear the folder again.
    bundle_folder_ = std::filesystem::absolute(path).parent_path();
    return LoadTable(std::move(stream));
}

// Drops the entries together with both indexes, since the indexes hold positions in data_. The
// folder from SetFileRefFolder and the strictness are settings and stay.
void Configs::Clear() {
    source_ = MemoryStream{};
    bundle_folder_.clear();
    data_.clear();
    ids_.Clear();
    strids_.Clear();
    resolved_ = 0;
}

bool Configs::LoadTable(MemoryStream stream) {
    // The stream is kept before anything is checked, because the table is read from it in place
    // and the bodies are read from it later.
    source_ = std::move(stream);
    source_.SetPosition(0);

    std::array<uint8_t, kHeaderSize> header;
    const int64_t got = source_.Read(header);
    if (got != static_cast<int64_t>(header.size())) {
        return Check(false,
                     Format("Header read error: the bundle ends after {0} of the {1} header bytes",
                            got, header.size()));
    }
    const uint8_t format = header[0];
    const uint32_t version = ReadLittleEndian32(&header[1]);
    const uint32_t header_size = ReadLittleEndian32(&header[5]);
    Log::Info(Format("Configs format: {0}, version: {1}, header size:{2}", unsigned{format},
                     version, header_size));
    if (format != BIN_REGULAR) return Check(false, "Unknown format");

    // The table reader throws on an element family it does not read; that is a broken
    // table like any other, answered by the verification mode instead of escaping.
    try {
        // The header check above guarantees the nine bytes that subspan skips. The span runs on
        // past the table into the bodies; header_size serves to find where those start and does
        // not bound the reader.
        if (!ReadTable(ContentOf(source_).subspan(kHeaderSize), header_size)) return false;
    } catch (const MsgPackFormatException& error) {
        return Check(false, error.what());
    }
    Log::Info("Loading configs done");
    return true;
}

// Stops at the first bad row and answers false; the rows added before it stay registered.
bool Configs::ReadTable(std::span<const uint8_t> table_bytes, uint32_t header_size) {
    MsgPackDataReader table(table_bytes);
    int32_t count = 0;
    if (table.BeginContainer() != MetaIoError::NONE) return Check(false, "bad table");
    if (table.GetContainerSize(count) != MetaIoError::NONE) return Check(false, "bad table size");
    Log::Info(Format("Loading configs: {0}", count));

    // Caps the reservation by what the bytes could hold: a claimed count of 1,000,000 over 700
    // bytes reserves for 100 rows. A negative count turns into a huge size here, is capped the
    // same way, and then runs the loop zero times.
    const std::size_t rows_possible =
        std::min(static_cast<std::size_t>(count), table_bytes.size() / kSmallestRowBytes);
    data_.reserve(data_.size() + rows_possible);
    ids_.Reserve(ids_.Size() + rows_possible);
    strids_.Reserve(strids_.Size() + rows_possible);
    // Summed in 64 bits, so a large header size plus a large offset cannot wrap. With a header
    // size of 100, a row's offset 20 means position 9 + 100 + 20 = 129.
    const int64_t bodies_start = static_cast<int64_t>(kHeaderSize) + header_size;
    for (int32_t row = 0; row < count; ++row) {
        if (!ReadRow(table, bodies_start)) return false;
    }
    return true;
}

// The reads must follow the row's field order, since the reader moves on with each one. The body
// itself is not looked at: a size that is negative or reaches past the bundle passes here and is
// refused by ReadStoredBytes when the entry is resolved.
bool Configs::ReadRow(MsgPackDataReader& table, int64_t bodies_start) {
    const auto read = [&table](uint32_t& value) {
        return table.ReadU32(value) == MetaIoError::NONE;
    };
    if (table.BeginContainer() != MetaIoError::NONE) return Check(false, "bad array");
    ConfEntry entry;
    if (!read(entry.format)) return Check(false, "bad format");
    // Relies on the format numbers running without gaps from 0 to FMT_LZ4_REF. That last one is
    // let through so that a bundle containing it still loads.
    if (entry.format > ConfEntry::FMT_LZ4_REF) {
        return Check(false, Format("Unknown format: {0}", entry.format));
    }
    const bool compressed =
        entry.format == ConfEntry::FMT_LZ4 || entry.format == ConfEntry::FMT_LZ4_REF;
    // The conditional yields the counter itself, not a copy, so the increment lands in the member.
    ++(compressed ? stats_lz4_ : stats_bin_);
    if (!read(entry.id)) return Check(false, "bad id");
    if (entry.id == 0) return Check(false, "0 id");
    uint32_t strid = 0;
    uint32_t offset = 0;
    if (!read(strid)) return Check(false, "bad strid");
    if (!read(entry.class_id)) return Check(false, "bad classid");
    if (!read(offset)) return Check(false, "bad offset");
    if (table.ReadI32(entry.stream_size) != MetaIoError::NONE) return Check(false, "bad size");
    if (entry.stream_size == 0) return Check(false, Format("0 size for {0}", entry.id));
    entry.stream_pos = bodies_start + offset;
    // Copied out because entry is moved from in the next call, and the message after it still
    // needs the id.
    const uint32_t id = entry.id;
    const int added = Add(id, std::move(entry), strid);
    if (added != 0) return Check(false, Format("Duplicate id: {0}({1}) {2}", id, strid, added));
    if (table.EndContainer() != MetaIoError::NONE) return Check(false, "bad array end");
    return true;
}

bool Configs::Check(bool condition, std::string_view msg) const {
    if (condition) return true;
    // In strict mode this throws, so the warning and the false answer are reached only without it.
    if (strict_loading_verification_) Error::Verify(false, msg);
    Log::Warn("Loading failed! " + std::string(msg));
    return false;
}

std::size_t Configs::EntryIndexOfId(uint32_t id) const { return ids_.Find(id); }

// Compares hashes, not texts. A text whose CRC-32 is 0 finds nothing, because Add leaves a strid
// of 0 unregistered.
std::size_t Configs::EntryIndexOfStrid(std::string_view strid) const {
    return strids_.Find(Hash::CRC32(strid));
}

std::size_t Configs::EntryIndexOf(IMetaStruct& conf) const {
    const ConfBaseFields fields = classes_.conf_base_fields(conf);
    if (!fields) return kNoEntry;
    const std::size_t index = EntryIndexOfId(*fields.id);
    // Only the entry that holds this very object: a copy, or a config nested in another
    // that happens to carry the same id, is not it.
    if (index == kNoEntry || data_[index]._conf.get() != &conf) return kNoEntry;
    return index;
}

// The pointer leads into data_, so an Add that makes the vector grow, or a Clear, invalidates it.
const ConfEntry* Configs::FindEntry(std::string_view strid) const {
    const std::size_t index = EntryIndexOfStrid(strid);
    return index == kNoEntry ? nullptr : &data_[index];
}

const ConfEntry* Configs::FindEntry(uint32_t id) const {
    const std::size_t index = EntryIndexOfId(id);
    return index == kNoEntry ? nullptr : &data_[index];
}

std::optional<uint32_t> Configs::TypeOf(uint32_t id) const {
    const ConfEntry* entry = FindEntry(id);
    if (!entry) return std::nullopt;
    return entry->class_id;
}

uint32_t Configs::ValidID(std::string_view strid) const {
    const ConfEntry* entry = FindEntry(strid);
    Error::Verify(entry != nullptr, "Invalid config: {0}", strid);
    return entry->id;
}

// The table holds only the hash of a strid, so its text has to come from the decoded config;
// asking for it resolves the entry.
std::string Configs::StrID(uint32_t id) {
    const std::shared_ptr<IMetaStruct> conf = Get<IMetaStruct>(id);
    const ConfBaseFields fields = classes_.conf_base_fields(*conf);
    Error::Verify(static_cast<bool>(fields), "Invalid config: {0}", id);
    return *fields.strid;
}

void Configs::CheckIndex(std::size_t i) const {
    if (i >= data_.size()) {
        throw std::out_of_range(Format("i: {0} is not below the entry count {1}", i, data_.size()));
    }
}

// Null when the entry fails to resolve without strict verification; only a bad position throws in
// either mode.
std::shared_ptr<IMetaStruct> Configs::At(std::size_t i) {
    CheckIndex(i);
    return ResolveEntry(data_[i]);
}

const ConfEntry& Configs::operator[](std::size_t i) const {
    CheckIndex(i);
    return data_[i];
}

void Configs::Foreach(const std::function<void(const ConfEntry&)>& cb) const {
    for (const ConfEntry& entry : data_) cb(entry);
}

std::vector<std::string> Configs::GetList() {
    std::vector<std::string> list;
    list.reserve(data_.size());
    for (ConfEntry& entry : data_) {
        const std::shared_ptr<IMetaStruct> conf = ResolveEntry(entry);
        const ConfBaseFields fields = conf ? classes_.conf_base_fields(*conf) : ConfBaseFields{};
        // An entry without a readable config still gets an empty string, so position i in the list
        // matches entry i.
        list.push_back(fields ? *fields.strid : std::string{});
    }
    return list;
}

// Both duplicate tests come before the first change, which keeps a refused entry from leaving a
// trace. The stored position stays valid because entries are never taken out singly, only all at
// once by Clear.
int Configs::Add(uint32_t id, ConfEntry entry, uint32_t strid) {
    if (ids_.Contains(id)) return 1;
    if (strid != 0 && strids_.Contains(strid)) return 2;
    // An entry may arrive with its config already decoded and then counts as resolved from the
    // start.
    if (entry._conf) ++resolved_;
    entry.strid = strid;
    const std::size_t index = data_.size();
    data_.push_back(std::move(entry));
    ids_.Insert(id, index);
    if (strid != 0) strids_.Insert(strid, index);
    return 0;
}

bool Configs::Replace(uint32_t id, ConfEntry entry) {
    const std::size_t index = EntryIndexOfId(id);
    if (index == kNoEntry) return false;
    // The count follows what the slot holds now.
    if (data_[index]._conf) --resolved_;
    if (entry._conf) ++resolved_;
    // strids_ still leads to this slot under the old hash, so the new entry takes that over in
    // place of its own.
    entry.strid = data_[index].strid;
    data_[index] = std::move(entry);
    return true;
}

// The entry must hold a config, which both callers make sure of; otherwise resolved_ would drop
// too far. Holders of the shared pointer keep the old object, while the next lookup decodes a new
// one.
void Configs::Forget(ConfEntry& entry) {
    entry._conf.reset();
    entry.status = ConfEntry::ST_UNRESOLVED;
    --resolved_;
}

// If the entry held the last shared pointer, conf is destroyed in this call and the caller's
// reference must not be used afterwards.
void Configs::Release(IMetaStruct& conf) {
    const std::size_t index = EntryIndexOf(conf);
    if (index != kNoEntry) Forget(data_[index]);
}

// Until the purge, lookups go on returning the same object, and asking for it again does not take
// the mark off.
void Configs::MarkReleased(IMetaStruct& conf) {
    const std::size_t index = EntryIndexOf(conf);
    if (index != kNoEntry && data_[index].status == ConfEntry::ST_RESOLVED) {
        data_[index].status = ConfEntry::ST_MARK_RELEASED;
    }
}

void Configs::PurgeMarkedToRelease() {
    for (ConfEntry& entry : data_) {
        if (entry.status == ConfEntry::ST_MARK_RELEASED && entry._conf) Forget(entry);
    }
}

uint32_t Configs::ID(std::string_view strid) {
    if (strid.empty() || strid.size() > MAX_STRID_LENGTH) {
        throw std::out_of_range(
            Format("strid: \"{0}\" is not 1 to {1} characters long", strid, MAX_STRID_LENGTH));
    }
    // The text after the first character, then the suffix, as the bundle tool names files.
    std::array<char, MAX_STRID_LENGTH - 1 + kIdSuffix.size()> hash_bytes;
    // The first character is dropped whatever it is; the length test above makes sure there is
    // one. "@game_levels" is hashed as "game_levels.conf.js", 19 characters. The longest strid
    // fills the buffer exactly: 248 + 8 = 256.
    const std::string_view name = strid.substr(1);
    std::copy(name.begin(), name.end(), hash_bytes.begin());
    std::copy(kIdSuffix.begin(), kIdSuffix.end(),
              hash_bytes.begin() + static_cast<std::ptrdiff_t>(name.size()));
    return Hash::CRC28(std::string_view(hash_bytes.data(), name.size() + kIdSuffix.size()));
}

uint32_t Configs::GenId() { return last_gen_id_++; }

std::shared_ptr<IMetaStruct> Configs::ResolveOrNull(std::size_t index) {
    return index == kNoEntry ? nullptr : ResolveEntry(data_[index]);
}

// The bytes returned may lie in a buffer that the next read reuses, so they have to be consumed
// before another body is read.
EntryBody Configs::ReadBody(const ConfEntry& entry) {
    switch (entry.format) {
        case ConfEntry::FMT_BIN: return ReadStoredBytes(source_, entry);
        case ConfEntry::FMT_LZ4: {
            EntryBody stored = ReadStoredBytes(source_, entry);
            return stored.Ok() ? DecodeLz4Body(stored.bytes, entry.id) : stored;
        }
        case ConfEntry::FMT_FILE_REF: {
            EntryBody stored = ReadStoredBytes(source_, entry);
            // A folder set by SetFileRefFolder wins over the bundle's own. Both are empty for a
            // bundle loaded from a stream with none set, and the reference then fails.
            const std::filesystem::path& folder =
                file_ref_folder_.empty() ? bundle_folder_ : file_ref_folder_;
            return stored.Ok()
                       ? ReadReferencedFile(stored.bytes, folder, entry.id, file_ref_contents_)
                       : stored;
        }
        // FMT_LZ4_REF ends up here.
        default: return {{}, Format("Unknown entry format: {0}", entry.format)};
    }
}

// The entry changes only after every step has succeeded, so a failed one stays unresolved and is
// tried again at the next lookup. Without strict verification each failure answers null.
std::shared_ptr<IMetaStruct> Configs::ResolveEntry(ConfEntry& entry) {
    if (entry._conf) return entry._conf;
    const EntryBody body = ReadBody(entry);
    if (!body.Ok()) {
        Check(false, body.error);
        return nullptr;
    }
    SetData(entry_stream_, body.bytes, 0, static_cast<int64_t>(body.bytes.size()));
    entry_msgp_reader_.reset(ContentOf(entry_stream_));

    std::shared_ptr<IMetaStruct> conf = classes_.create_by_id(entry.class_id);
    if (!conf) {
        Check(false, Format("Unknown config class {0} for {1}", entry.class_id, entry.id));
        return nullptr;
    }
    const MetaIoError err =
        Meta::SyncSafe(MetaSyncContext::NewForRead(classes_.create_by_id, entry_msgp_reader_,
                                                   MetaSyncContextOpts::NONE),
                       *conf, MetaSyncFieldOpts::NONE);
    if (err != MetaIoError::NONE) {
        Check(false, Format("Bad config read {0} {1}", entry.id, MetaIoErrorName(err)));
        return nullptr;
    }
    // The object must have a ConfBase part, since EntryIndexOf later finds its entry through the
    // id stored there.
    const ConfBaseFields fields = classes_.conf_base_fields(*conf);
    if (!fields) {
        Check(false, Format("Bad config cast {0}", entry.id));
        return nullptr;
    }
    *fields.id = entry.id;
    entry._conf = std::move(conf);
    entry.status = ConfEntry::ST_RESOLVED;
    ++resolved_;
    return entry._conf;
}

// Load adds to the entries already there, so without the Clear, loading the same bundle twice
// would stop at its first row as a duplicate id.
bool ConfigsExtensions::Load(Configs& configs, MemoryStream stream) {
    configs.Clear();
    return configs.Load(std::move(stream));
}

}  // namespace game
