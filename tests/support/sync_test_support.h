#pragma once
// Helpers of the sync tests: byte literals, capturing the engine's log hooks, and
// writing or reading a whole structure.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "sync/meta.h"
#include "sync/msgpack_data_reader.h"
#include "sync/msgpack_data_writer.h"

namespace game::sync_test {

inline std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Collects what the engine logs while it lives; restores the silent hooks afterwards.
class LogCapture {
public:
    LogCapture() {
        Meta::LogWarn = [this](const std::string& text) { warnings.push_back(text); };
        Meta::LogError = [this](const std::string& text) { errors.push_back(text); };
    }
    ~LogCapture() {
        Meta::LogWarn = &Meta::DefaultLog;
        Meta::LogError = &Meta::DefaultLog;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

inline std::vector<uint8_t> WriteStruct(IMetaStruct& value,
                                        MetaSyncContextOpts opts = MetaSyncContextOpts::NONE) {
    ByteBuffer bytes;
    MsgPackDataWriter writer(bytes);
    const MetaIoError err =
        Meta::SyncSafe(MetaSyncContext::NewForWrite(writer, opts), value, MetaSyncFieldOpts::NONE);
    if (err != MetaIoError::NONE) {
        throw GameException("writing failed: " + std::string(MetaIoErrorName(err)));
    }
    return bytes.ToVector();
}

// Runs a write sync of value and returns its result.
inline MetaIoError TryWriteStruct(IMetaStruct& value,
                                  MetaSyncContextOpts opts = MetaSyncContextOpts::NONE) {
    ByteBuffer bytes;
    MsgPackDataWriter writer(bytes);
    return Meta::SyncSafe(MetaSyncContext::NewForWrite(writer, opts), value,
                          MetaSyncFieldOpts::NONE);
}

inline MetaIoError ReadStruct(const std::vector<uint8_t>& bytes, IMetaStruct& value,
                              MetaFactory factory = nullptr) {
    MsgPackDataReader reader(bytes);
    return Meta::SyncSafe(MetaSyncContext::NewForRead(factory, reader, MetaSyncContextOpts::NONE),
                          value, MetaSyncFieldOpts::NONE);
}

}  // namespace game::sync_test
