#pragma once
// One row of the config bundle's table: where an entry's body lies and, once it has been
// asked for, the config decoded from it.

#include <cstdint>
#include <memory>

#include "sync/meta_struct.h"

namespace game {

struct ConfEntry {
    // How a body is stored.
    static constexpr uint32_t FMT_BIN = 0;       // the MessagePack itself
    static constexpr uint32_t FMT_LZ4 = 1;       // decoded length, then one LZ4 block
    static constexpr uint32_t FMT_FILE_REF = 2;  // the path of a file that holds the MessagePack
    static constexpr uint32_t FMT_LZ4_REF = 3;   // reserved: loads, never resolves

    static constexpr uint8_t ST_UNRESOLVED = 0;
    static constexpr uint8_t ST_RESOLVED = 1;
    static constexpr uint8_t ST_MARK_RELEASED = 2;  // resolved, to be forgotten by a purge

    uint32_t format = FMT_BIN;
    uint32_t id = 0;
    uint32_t strid = 0;  // CRC-32 of the string id the entry is registered under; 0: none
    uint32_t class_id = 0;
    int64_t stream_pos = 0;              // absolute position of the body in the bundle
    int32_t stream_size = 0;             // stored length of the body
    std::shared_ptr<IMetaStruct> _conf;  // the decoded config, null until resolved
    uint8_t status = ST_UNRESOLVED;
};

}  // namespace game
