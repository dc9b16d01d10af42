/*
 * Reads and writes whole structures as nested containers, both directions through one Sync. Sync
 * opens the container, hands the fields to SyncFieldsOf and closes it again; SyncFieldsOf takes
 * the MessagePack forms when the context holds that endpoint, and syncFields otherwise. Errors
 * leave the endpoint as codes, become exceptions in ensure, and become codes again in SyncSafe.
 * The log hooks are shared by all callers and start out discarding their text.
 */
#include "sync/meta.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "sync/msgpack_data_reader.h"
#include "sync/msgpack_data_writer.h"

namespace game {

void Meta::DefaultLog(const std::string& /*text*/) {}

Meta::LogCb Meta::LogError = &Meta::DefaultLog;
Meta::LogCb Meta::LogWarn = &Meta::DefaultLog;
Meta::LogCb Meta::LogDebug = &Meta::DefaultLog;

MetaList<int32_t> Meta::tmp_enums_list = std::vector<int32_t>{};

namespace {

// C++ exceptions carry no stack trace: the log line names the exception's type instead.
std::string Describe(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string type = status == 0 && demangled ? demangled : mangled;
    // The demangled name is malloc'ed and already copied into type; after a failure this frees
    // null, which does nothing.
    std::free(demangled);
    return std::string(error.what()) + " " + type;
}

// What a context made by PrepareForClone reads from.
struct CloneStorage {
    // Declared before the reader that views it, so it is destroyed after the reader.
    ByteBuffer bytes;
    MsgPackDataReader reader{std::span<const uint8_t>{}};
};

}  // namespace

MetaSyncContext MetaSyncContext::NewForRead(MetaFactory factory, MsgPackDataReader& reader,
                                            MetaSyncContextOpts opts) {
    // The cast picks the overload for the interface; without it this function would call itself.
    MetaSyncContext ctx = NewForRead(factory, static_cast<IDataReader&>(reader), opts);
    ctx.msgpack_reader = &reader;
    return ctx;
}

MetaSyncContext MetaSyncContext::NewForWrite(MsgPackDataWriter& writer, MetaSyncContextOpts opts) {
    MetaSyncContext ctx = NewForWrite(static_cast<IDataWriter&>(writer), opts);
    ctx.msgpack_writer = &writer;
    return ctx;
}

// A structure written by hand, without the MessagePack forms, goes through syncFields.
void IMetaStruct::readFields(const MsgPackReadContext& ctx) {
    syncFields(MetaSyncContext::NewForRead(ctx.factory, *ctx.reader, ctx.opts));
}

void IMetaStruct::writeFields(const MsgPackWriteContext& ctx) {
    syncFields(MetaSyncContext::NewForWrite(*ctx.writer, ctx.opts));
}

void IMetaStruct::writeSelf(const MsgPackWriteContext& ctx) {
    // One element more than the fields, for the class id: three fields make a container of four.
    Meta::ensure(ctx.writer->BeginContainer(getFieldsCount() + 1));
    Meta::ensure(ctx.writer->WriteU32(CLASS_ID()));
    writeFields(ctx);
    Meta::ensure(ctx.writer->EndContainer());
}

void Meta::SyncFieldsOf(const MetaSyncContext& ctx, IMetaStruct& v) {
    if (ctx.is_read && ctx.msgpack_reader) {
        v.readFields(MsgPackReadContext{ctx.msgpack_reader, nullptr, ctx.factory, ctx.opts});
    } else if (!ctx.is_read && ctx.msgpack_writer) {
        v.writeFields(MsgPackWriteContext{nullptr, ctx.msgpack_writer, nullptr, ctx.opts});
    } else {
        v.syncFields(ctx);
    }
}

template <MetaContext Ctx>
void Meta::Sync(const Ctx& ctx, IMetaStruct& v, MetaSyncFieldOpts opts) {
    if (ctx.CanReadField(opts)) {
        const MetaIoError err = ctx.reader->BeginContainer();
        // Decided before the reset, so a skipped optional structure keeps the values it had. Only
        // a failure to enter the container is forgiven here; an error in the fields follows their
        // own options.
        if (canSkipOptionalRead(err, opts)) {
            LogWarn("Skipping optional struct field");
            return;
        }
        ensure(err);
        v.reset();
        SyncFieldsOf(ctx, v);
        // Leaving skips elements that were not read, so the next field starts at the right place
        // even when the data holds more fields than v.
        ensure(ctx.reader->EndContainer());
    } else if (ctx.CanWriteField(opts)) {
        ensure(ctx.writer->BeginContainer(getWriteFieldsCount(ctx, v)));
        SyncFieldsOf(ctx, v);
        ensure(ctx.writer->EndContainer());
    }
}

template <MetaContext Ctx>
void Meta::SyncPointee(const Ctx& ctx, IMetaStruct* v, MetaSyncFieldOpts opts) {
    // Checked before the null test, so a null structure outside the mask is no error.
    if (HasFlag(opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK)) return;
    if (!v) ThrowNullStruct("Meta.Sync");
    Sync(ctx, *v, opts);
}

// The engine's operations that are not inline, for each kind of context.
#define TRIFORM_META_FOR_CONTEXT(Ctx)                                                        \
    template void Meta::Sync<Ctx>(const Ctx&, IMetaStruct&, MetaSyncFieldOpts);              \
    template void Meta::SyncPointee<Ctx>(const Ctx&, IMetaStruct*, MetaSyncFieldOpts);
// Both templates are defined in this file, so a context kind added to MetaContext needs its own
// line here, or its callers do not link.
TRIFORM_META_FOR_CONTEXT(MetaSyncContext)
TRIFORM_META_FOR_CONTEXT(MsgPackReadContext)
TRIFORM_META_FOR_CONTEXT(MsgPackWriteContext)
#undef TRIFORM_META_FOR_CONTEXT

void Meta::ThrowNullStruct(const char* operation) {
    throw std::invalid_argument(std::string(operation) + ": the structure v is null");
}

void Meta::ThrowNoFactory() {
    throw std::invalid_argument("Meta.SyncGeneric: the context has no factory");
}

void Meta::ThrowUnknownClass(uint32_t class_id) {
    LogError("Could not create struct: " + std::to_string(class_id));
    throw MetaException(MetaIoError::TYPE_DONT_MATCH);
}

void Meta::ThrowWrongClass(uint32_t class_id) {
    throw GameException("Meta.SyncGeneric: the struct of class " + std::to_string(class_id) +
                        " is not of the field's class");
}

// A failed read is not rolled back: v may be left reset and partly filled.
MetaIoError Meta::SyncSafe(const MetaSyncContext& ctx, IMetaStruct& v, MetaSyncFieldOpts opts) {
    try {
        Sync(ctx, v, opts);
        return MetaIoError::NONE;
    } catch (const MetaException& error) {
        // Must come before the std::exception handler, which would also catch this type and reduce
        // its code to GENERIC.
        LogError(Describe(error));
        return error.err;
    } catch (const std::exception& error) {
        LogError(Describe(error));
        return MetaIoError::GENERIC;
    } catch (...) {
        LogError("Meta.SyncSafe: an exception of unknown type");
        return MetaIoError::GENERIC;
    }
}

MetaSyncContext Meta::PrepareForClone(IMetaStruct& src) {
    auto storage = std::make_shared<CloneStorage>();
    MsgPackDataWriter writer(storage->bytes);
    Sync(MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::NONE), src,
         MetaSyncFieldOpts::NONE);
    // The view is taken only after the write is done, since a growing buffer moves its bytes.
    storage->reader.reset(storage->bytes.view());
    MetaSyncContext ctx =
        MetaSyncContext::NewForRead(nullptr, storage->reader, MetaSyncContextOpts::NONE);
    // The context points at the reader inside storage; sharing ownership keeps it and the bytes
    // alive, and moving the pointer does not move them.
    ctx.storage = std::move(storage);
    return ctx;
}

void Meta::ThrowMetaException(MetaIoError err) {
    throw MetaException(err);
}

MetaIoError Meta::checkRead(MetaIoError err, MetaSyncFieldOpts opts) {
    if (canSkipOptionalRead(err, opts)) {
        LogWarn("Skipping optional field");
        return MetaIoError::NONE;
    }
    return err;
}

// With the optional flag, every error code counts as a skip, not just a missing field; NONE is
// excluded so that a successful read is not reported as skipped.
bool Meta::canSkipOptionalRead(MetaIoError err, MetaSyncFieldOpts opts) {
    return HasFlag(opts, MetaSyncFieldOpts::SKIP_OPTIONAL) && err != MetaIoError::NONE;
}

}  // namespace game
