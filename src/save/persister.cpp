/*
 * Turns a record into an encrypted file and back, and converts each failure it catches into a
 * result code. A save runs serialise, encrypt, write temporary, rename, with the first two steps
 * done wholly in memory, so a record that cannot be serialised costs nothing on disk. A load runs
 * the same path backwards and turns to leftover temporaries only when the data file is absent.
 * Saves share one lock, which also covers the leftover cleanup; loads do not take it.
 */
#include "save/persister.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "save/aes.h"
#include "save/save_files.h"
#include "sync/meta.h"
#include "sync/msgpack_data_reader.h"
#include "sync/msgpack_data_writer.h"
#include "util/log.h"
#include "util/memory_stream.h"
#include "util/storage_errors.h"

namespace game {
namespace {

// to_chars writes the shortest text that reads back as the same float, regardless of locale, and
// adds no terminating zero, so the string must end at result.ptr.
std::string FloatText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return {text, result.ptr};
}

// The ".~" must match the prefix FindLeftovers searches for, or interrupted saves could be neither
// recovered nor cleared. With a random value of 0.25, game.dat gives game.dat.~0.25 in the same
// folder.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file_path) {
    return file_path.string() + ".~" + FloatText(engine::Random::Value());
}

// A bare file name has no parent and needs no folder. create_directories throws on failure, so
// this is called inside the save's try block.
void CreateFolderOf(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
}

// The buffer is cut to Length() so that only written bytes are used. The span owns nothing: the
// stream must outlive it and stay unchanged meanwhile.
std::span<const uint8_t> ContentOf(const MemoryStream& stream) {
    return stream.GetBuffer().first(static_cast<std::size_t>(stream.Length()));
}

// One file read into data: the data file itself, or a leftover standing in for it.
PersistError LoadOne(IMetaStruct& data, const std::filesystem::path& path, std::string_view secret,
                     MetaFactory factory) {
    // Reading and decrypting report failure by throwing, which ends as IO_ERR below, while a
    // record that does not parse comes back as a code and becomes DATA_ERR. The file is read
    // before the secret is checked, so an unreadable file gives IO_ERR even with an empty secret.
    try {
        const std::vector<uint8_t> cipher = save_files::ReadWhole(path);
        if (secret.empty()) return PersistError::Fail(PersistCode::NO_SECRET, "Sekret is empty");
        MemoryStream plain;
        AES::Decrypt(cipher, plain, secret);
        MsgPackDataReader reader(ContentOf(plain));
        const MetaIoError err = Meta::SyncSafe(
            MetaSyncContext::NewForRead(factory, reader, MetaSyncContextOpts::NONE), data,
            MetaSyncFieldOpts::NONE);
        if (err != MetaIoError::NONE) {
            const std::string name(MetaIoErrorName(err));
            Log::Warn("IO read error: " + name);
            return PersistError::Fail(PersistCode::DATA_ERR, "MsgPackDataReader read error: " + name);
        }
        return PersistError::Ok(static_cast<int64_t>(reader.Position()));
    } catch (const std::exception& error) {
        Log::Warn(std::string("IO read error: ") + error.what());
        return PersistError::Fail(PersistCode::IO_ERR, error.what());
    }
}

// The data file is missing: the newest leftover of an interrupted save that reads
// cleanly, or NO_FILE.
PersistError LoadLeftover(IMetaStruct& data, const std::filesystem::path& file_path,
                          std::string_view secret, MetaFactory factory) {
    // Candidates come newest first, and one that fails only moves the search to the next older
    // one. If none loads, the caller gets NO_FILE, not the last candidate's error.
    for (const auto& leftover : save_files::FindLeftovers(file_path)) {
        PersistError result = LoadOne(data, leftover, secret, factory);
        if (result.IsOk()) {
            Log::Warn("The data file is missing; loaded the interrupted save " + leftover.string());
            return result;
        }
    }
    return PersistError::Fail(PersistCode::NO_FILE);
}

}  // namespace

std::mutex Persister::SaveLock;

PersistError Persister::SaveToFile(IMetaStruct& data, const std::filesystem::path& file_path,
                                   std::string_view secret) {
    // The log line below is written for failures too; the result at its end tells them apart.
    PersistError result = DoSaveToFile(data, file_path, TemporaryPathFor(file_path), secret);
    Log::Info("Saved to file: " + file_path.string() + ", " + result.ToString());
    return result;
}

PersistError Persister::DoSaveToFile(IMetaStruct& data, const std::filesystem::path& file_path,
                                     const std::filesystem::path& file_path_tmp, std::string_view secret) {
    // Checked before the lock and before any folder is made, so a save without a secret leaves the
    // disk untouched.
    if (secret.empty()) return PersistError::Fail(PersistCode::NO_SECRET, "secret is empty");
    // Held until return. Another save's temporary carries the same prefix, so without the lock
    // RemoveLeftovers could delete it before its rename.
    const std::lock_guard lock(SaveLock);
    bool temporary_started = false;
    try {
        CreateFolderOf(file_path);
        CreateFolderOf(file_path_tmp);
        ByteBuffer plain;
        MsgPackDataWriter writer(plain);
        const MetaIoError err = Meta::SyncSafe(MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::NONE),
                                               data, MetaSyncFieldOpts::NONE);
        if (err != MetaIoError::NONE) {
            return PersistError::Fail(PersistCode::DATA_ERR,
                                      "Data write error: " + std::string(MetaIoErrorName(err)));
        }
        MemoryStream cipher;
        const int64_t plain_bytes = AES::Encrypt(plain.view(), cipher, secret);
        if (plain_bytes == 0) return PersistError::Fail(PersistCode::DATA_ERR, "Data error: empty data");
        // Saves cut off before their rename left their temporaries behind. While the data
        // file is whole they are never read, and without this each cut-off save would add
        // one more; without a data file one of them may be all there is, so they stay.
        std::error_code no_data_file;
        if (std::filesystem::is_regular_file(file_path, no_data_file)) save_files::RemoveLeftovers(file_path);
        // Set before the write, because WriteDurably may create the file and then fail; cleared
        // once the rename is done, when no temporary is left to remove.
        temporary_started = true;
        save_files::WriteDurably(file_path_tmp, ContentOf(cipher));
        save_files::ReplaceAtomically(file_path_tmp, file_path);
        temporary_started = false;
        // Also clears leftovers that were spared above because there was no data file; the new
        // record now replaces them.
        save_files::RemoveLeftovers(file_path);
        return PersistError::Ok(plain_bytes);
    } catch (const std::exception& error) {
        // A temporary file that never became the data file is of no use to anyone, and
        // on a full disk it holds the space the next save needs.
        if (temporary_started) save_files::RemoveIfRegularFile(file_path_tmp);
        // A full disk gets its own code, so callers can tell it from other file failures.
        const PersistCode code =
            IsStorageFullException(error) ? PersistCode::IO_ERR_DISK_FULL : PersistCode::IO_ERR;
        return PersistError::Fail(code, std::string("IO write error: ") + error.what());
    }
}

PersistError Persister::LoadFromFile(IMetaStruct& data, const std::filesystem::path& file_path,
                                     std::string_view secret, MetaFactory factory) {
    std::error_code error;
    // Only a definite "not found" counts as missing. If the lookup itself fails, for example for
    // lack of permission, LoadOne tries the file and reports the reason instead of an older
    // leftover being loaded quietly. A data file that exists but does not read never falls back to
    // leftovers either.
    const bool missing = !std::filesystem::exists(file_path, error) && !error;
    PersistError result = missing ? LoadLeftover(data, file_path, secret, factory)
                                  : LoadOne(data, file_path, secret, factory);
    Log::Info("Loading from file: " + file_path.string() + "(" + result.ToString() + ")");
    return result;
}

}  // namespace game
