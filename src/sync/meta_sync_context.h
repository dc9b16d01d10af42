#pragma once
// Direction and endpoints of one sync run. Every operation receives it; nothing changes
// it during a run, so it travels by const reference.
//
// MetaSyncContext names its reader or writer through the interfaces and its direction at
// run time. When the endpoint is the MessagePack reader or writer, a structure's fields
// go through MsgPackReadContext or MsgPackWriteContext instead: the same run with the
// direction and the endpoint's class known when the code is compiled, so that a field is
// a direct call into the reader or writer rather than a virtual one.

#include <cstdint>
#include <memory>

#include "sync/i_data_reader.h"
#include "sync/i_data_writer.h"
#include "sync/meta_sync_opts.h"

namespace game {

class IMetaStruct;
class MsgPackDataReader;
class MsgPackDataWriter;

// A new default-constructed structure for a class id, or null when the id is unknown.
using MetaFactory = std::shared_ptr<IMetaStruct> (*)(uint32_t class_id);

struct MetaSyncContext {
    bool is_read = false;
    IDataReader* reader = nullptr;  // set only when reading
    IDataWriter* writer = nullptr;  // set only when writing
    MetaFactory factory = nullptr;  // set only when reading
    MetaSyncContextOpts opts = MetaSyncContextOpts::NONE;
    // The same endpoint when it is the MessagePack one, which structures then use directly.
    MsgPackDataReader* msgpack_reader = nullptr;
    MsgPackDataWriter* msgpack_writer = nullptr;
    // Keeps alive the bytes and the reader of a context that owns them (a clone).
    std::shared_ptr<const void> storage;

    static MetaSyncContext NewForRead(MetaFactory factory, IDataReader& reader,
                                      MetaSyncContextOpts opts) {
        MetaSyncContext ctx;
        ctx.is_read = true;
        ctx.reader = &reader;
        ctx.factory = factory;
        ctx.opts = opts;
        return ctx;
    }
    static MetaSyncContext NewForRead(MetaFactory factory, MsgPackDataReader& reader,
                                      MetaSyncContextOpts opts);
    static MetaSyncContext NewForWrite(IDataWriter& writer, MetaSyncContextOpts opts) {
        MetaSyncContext ctx;
        ctx.writer = &writer;
        ctx.opts = opts;
        return ctx;
    }
    static MetaSyncContext NewForWrite(MsgPackDataWriter& writer, MetaSyncContextOpts opts);

    bool CanReadField(MetaSyncFieldOpts field_opts) const {
        return is_read && !HasFlag(field_opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool CanWriteField(MetaSyncFieldOpts field_opts) const {
        return !is_read && !HasFlag(field_opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool IsMaskUsed() const { return HasFlag(opts, MetaSyncContextOpts::USE_MASK); }
};

// A run that reads through the concrete Reader. Its writer is never set, as in a reading
// MetaSyncContext; is_read is a constant, so the engine's writing branches fall away.
template <class Reader>
struct MetaReadContext {
    static constexpr bool is_read = true;
    Reader* reader = nullptr;
    IDataWriter* writer = nullptr;
    MetaFactory factory = nullptr;
    MetaSyncContextOpts opts = MetaSyncContextOpts::NONE;

    bool CanReadField(MetaSyncFieldOpts field_opts) const {
        return !HasFlag(field_opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool CanWriteField(MetaSyncFieldOpts /*field_opts*/) const { return false; }
    bool IsMaskUsed() const { return HasFlag(opts, MetaSyncContextOpts::USE_MASK); }
};

// A run that writes through the concrete Writer; its reader and factory are never set.
template <class Writer>
struct MetaWriteContext {
    static constexpr bool is_read = false;
    IDataReader* reader = nullptr;
    Writer* writer = nullptr;
    MetaFactory factory = nullptr;
    MetaSyncContextOpts opts = MetaSyncContextOpts::NONE;

    bool CanReadField(MetaSyncFieldOpts /*field_opts*/) const { return false; }
    bool CanWriteField(MetaSyncFieldOpts field_opts) const {
        return !HasFlag(field_opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool IsMaskUsed() const { return HasFlag(opts, MetaSyncContextOpts::USE_MASK); }
};

using MsgPackReadContext = MetaReadContext<MsgPackDataReader>;
using MsgPackWriteContext = MetaWriteContext<MsgPackDataWriter>;

}  // namespace game
