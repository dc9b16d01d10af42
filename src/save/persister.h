#pragma once
// The save file store: one record, serialised through the sync engine into MessagePack,
// encrypted with AES under the caller's secret, written to one file. Every outcome is a
// PersistError; nothing here throws.
//
// A save writes the new file in full under a temporary name beside the data file,
// flushes it and renames it over the data file in one step, so a crash at any moment
// leaves the old record or the new one. When the data file is missing but an
// interrupted save left a complete temporary file (or an older game's swap left its
// backup), loading reads the newest of those that decrypts and reads cleanly.

#include <filesystem>
#include <mutex>
#include <string_view>

#include "save/persist_error.h"
#include "sync/meta_struct.h"
#include "sync/meta_sync_context.h"

namespace game {

class Persister {
public:
    Persister() = delete;

    // Serialises saves: one lock shared by all of them.
    static std::mutex SaveLock;

    // Saves data to file_path through a temporary file named file_path ".~" and a random
    // number, and logs "Saved to file: " file_path ", " and the result.
    static PersistError SaveToFile(IMetaStruct& data, const std::filesystem::path& file_path,
                                   std::string_view secret);
    // The save itself with an explicit temporary path. On success the data file holds
    // the new record and nothing else named after it is left beside it.
    static PersistError DoSaveToFile(IMetaStruct& data, const std::filesystem::path& file_path,
                                     const std::filesystem::path& file_path_tmp, std::string_view secret);
    // Fills data from file_path; factory creates the polymorphic structures the record
    // holds. After a failure data may be partly filled and is to be discarded. Logs
    // "Loading from file: " file_path "(" the result ")".
    static PersistError LoadFromFile(IMetaStruct& data, const std::filesystem::path& file_path,
                                     std::string_view secret, MetaFactory factory);
};

}  // namespace game
