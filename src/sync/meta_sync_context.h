#pragma once
// Direction and endpoints of one sync run. Every operation receives it; nothing changes
// it during a run, so it travels by const reference.

#include <cstdint>
#include <memory>

#include "sync/i_data_reader.h"
#include "sync/i_data_writer.h"
#include "sync/meta_sync_opts.h"

namespace game {

class IMetaStruct;

// A new default-constructed structure for a class id, or null when the id is unknown.
using MetaFactory = std::shared_ptr<IMetaStruct> (*)(uint32_t class_id);

struct MetaSyncContext {
    bool is_read = false;
    IDataReader* reader = nullptr;  // set only when reading
    IDataWriter* writer = nullptr;  // set only when writing
    MetaFactory factory = nullptr;  // set only when reading
    MetaSyncContextOpts opts = MetaSyncContextOpts::NONE;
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
    static MetaSyncContext NewForWrite(IDataWriter& writer, MetaSyncContextOpts opts) {
        MetaSyncContext ctx;
        ctx.writer = &writer;
        ctx.opts = opts;
        return ctx;
    }

    bool CanReadField(MetaSyncFieldOpts field_opts) const {
        return is_read && !HasFlag(field_opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool CanWriteField(MetaSyncFieldOpts field_opts) const {
        return !is_read && !HasFlag(field_opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool IsMaskUsed() const { return HasFlag(opts, MetaSyncContextOpts::USE_MASK); }
};

}  // namespace game
