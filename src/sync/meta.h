#pragma once
// Meta: the one routine set through which every generated structure is read and written.
// A structure is a container of its field values in syncFields order, with no names;
// a polymorphic one starts with its class id. Every data error stops the run with a
// MetaException; SyncSafe turns it back into a code.
//
// How field kinds are held in C++ (what the generated classes declare):
// - string: std::string (never null; an empty text stands for a missing one);
// - int, uint, bool, float: int32_t, uint32_t, bool, float; enumerations are their own
//   enum types and travel as signed integers;
// - list: MetaList<T> = std::optional<std::vector<T>>; the empty optional is the null
//   list, written as an empty container. Lists of scalars or enumerations hold the
//   values; a list of one fixed structure type holds the structures by value; a
//   polymorphic list holds std::shared_ptr<T> (the concrete class comes with the data).
//   Copying a structure copies its lists.
// - nested structure of a fixed type: a value member, or std::shared_ptr<T> where the
//   field may be null (class types); either way it must exist when it is synced;
// - polymorphic structure: std::shared_ptr<T>, replaced on reading by an object of the
//   class named in the data.
// Every operation takes either context kind (meta_sync_context.h): MetaSyncContext, or the
// MessagePack read or write context the engine switches to for a structure's fields.
// Single-threaded: tmp_enums_list is one shared buffer.

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "sync/meta_exception.h"
#include "sync/meta_io_error.h"
#include "sync/meta_struct.h"
#include "sync/meta_sync_context.h"
#include "sync/meta_sync_opts.h"

namespace game {

template <class T>
using MetaList = std::optional<std::vector<T>>;

template <class T>
concept MetaStruct = std::derived_from<T, IMetaStruct>;

template <class T>
concept MetaEnum = std::is_enum_v<T>;

template <class C>
concept MetaContext = std::same_as<C, MetaSyncContext> || std::same_as<C, MsgPackReadContext> ||
                      std::same_as<C, MsgPackWriteContext>;

class Meta {
public:
    Meta() = delete;

    using LogCb = std::function<void(const std::string&)>;
    // Discards the text: the engine's messages are produced but shown only when a hook
    // is installed.
    static void DefaultLog(const std::string& text);
    static LogCb LogError;
    static LogCb LogWarn;
    static LogCb LogDebug;

    // The carrier of enumeration lists between the field and the integer list sync.
    static MetaList<int32_t> tmp_enums_list;

    // Scalars. Inline, as they run once per element of every structure.
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, std::string& v, MetaSyncFieldOpts opts) {
        SyncScalar(ctx, v, opts);
    }
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, int32_t& v, MetaSyncFieldOpts opts) {
        SyncScalar(ctx, v, opts);
    }
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, uint32_t& v, MetaSyncFieldOpts opts) {
        SyncScalar(ctx, v, opts);
    }
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, bool& v, MetaSyncFieldOpts opts) {
        SyncScalar(ctx, v, opts);
    }
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, float& v, MetaSyncFieldOpts opts) {
        SyncScalar(ctx, v, opts);
    }

    // An enumeration field goes through a signed integer and is stored back only when
    // reading.
    template <MetaContext Ctx, MetaEnum E>
    static void Sync(const Ctx& ctx, E& v, MetaSyncFieldOpts opts) {
        auto value = static_cast<int32_t>(v);
        Sync(ctx, value, opts);
        if (ctx.is_read) v = static_cast<E>(value);
    }

    // Lists of scalars. Reading appends to what the list holds.
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, MetaList<std::string>& list, MetaSyncFieldOpts opts) {
        SyncScalarList(ctx, list, opts);
    }
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, MetaList<int32_t>& list, MetaSyncFieldOpts opts) {
        SyncScalarList(ctx, list, opts);
    }
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, MetaList<uint32_t>& list, MetaSyncFieldOpts opts) {
        SyncScalarList(ctx, list, opts);
    }
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, MetaList<float>& list, MetaSyncFieldOpts opts) {
        SyncScalarList(ctx, list, opts);
    }

    // A list of enumeration values travels through tmp_enums_list as signed integers.
    template <MetaContext Ctx, MetaEnum E>
    static void Sync(const Ctx& ctx, MetaList<E>& list, MetaSyncFieldOpts opts) {
        ClearList(tmp_enums_list);
        if (!ctx.is_read && list) {
            for (E value : *list) tmp_enums_list->push_back(static_cast<int32_t>(value));
        }
        Sync(ctx, tmp_enums_list, opts);
        if (ctx.CanReadField(opts)) {
            if (!list) list.emplace();
            for (int32_t value : *tmp_enums_list) list->push_back(static_cast<E>(value));
        }
    }

    // One nested structure of a fixed type; also the entry for a whole top-level one.
    // Reading resets it first and never creates it.
    template <MetaContext Ctx>
    static void Sync(const Ctx& ctx, IMetaStruct& v, MetaSyncFieldOpts opts);

    template <MetaContext Ctx, MetaStruct T>
    static void Sync(const Ctx& ctx, std::shared_ptr<T>& v, MetaSyncFieldOpts opts) {
        SyncPointee(ctx, v.get(), opts);
    }

    // A list of structures of one fixed type; reading replaces the content.
    template <MetaContext Ctx, MetaStruct T>
    static void Sync(const Ctx& ctx, MetaList<T>& list, MetaSyncFieldOpts opts) {
        const int32_t count = SyncBeginList(ctx, list, opts);
        if (count == -1) return;
        if (ctx.is_read) list->clear();
        for (int32_t i = 0; i < count; ++i) {
            if (ctx.is_read) {
                // Read in place; an element that fails to read is not kept.
                try {
                    Sync(ctx, static_cast<IMetaStruct&>(list->emplace_back()), opts);
                } catch (...) {
                    list->pop_back();
                    throw;
                }
            } else {
                Sync(ctx, static_cast<IMetaStruct&>((*list)[static_cast<size_t>(i)]), opts);
            }
        }
        SyncEndList(ctx);
    }

    // One polymorphic structure: its class id travels first. Reading stores a new object
    // of the class named in the data, which must be a T.
    template <MetaContext Ctx, MetaStruct T>
    static void SyncGeneric(const Ctx& ctx, std::shared_ptr<T>& v, MetaSyncFieldOpts opts) {
        if (HasFlag(opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK)) return;
        if (ctx.is_read) {
            v = CastGeneric<T>(ReadGeneric(ctx));
        } else {
            WriteGeneric(ctx, v.get());
        }
    }

    // A list of polymorphic structures. Reading appends to what the list holds.
    template <MetaContext Ctx, MetaStruct T>
    static void SyncGeneric(const Ctx& ctx, MetaList<std::shared_ptr<T>>& list,
                            MetaSyncFieldOpts opts) {
        const int32_t count = SyncBeginList(ctx, list, opts);
        if (count == -1) return;
        for (int32_t i = 0; i < count; ++i) {
            if (ctx.is_read) {
                list->push_back(CastGeneric<T>(ReadGeneric(ctx)));
            } else {
                WriteGeneric(ctx, (*list)[static_cast<size_t>(i)].get());
            }
        }
        SyncEndList(ctx);
    }

    // What a generated class's writeSelf does: the item's container, class id and fields,
    // with the class's own constants and its fields called directly. Flattened, so that
    // every element's write is inline however large the class; the context is copied into
    // a local that nothing else can see, so that the writer's address stays in a register
    // across the fields instead of being read back after every element.
    template <MetaStruct T, MetaContext Ctx>
    [[gnu::flatten]] static void WriteItem(const Ctx& ctx, T& v) {
        const Ctx local = ctx;
        ensure(local.writer->BeginContainer(T::FIELDS_COUNT + 1));
        ensure(local.writer->WriteU32(T::STATIC_CLASS_ID));
        v.T::writeFields(local);
        ensure(local.writer->EndContainer());
    }

    // Runs Sync on a top-level structure and returns the first error as a code instead
    // of throwing; the failure is logged through LogError.
    static MetaIoError SyncSafe(const MetaSyncContext& ctx, IMetaStruct& v,
                                MetaSyncFieldOpts opts);

    // List framing. -1 means the list is skipped and left untouched.
    template <MetaContext Ctx>
    static int32_t SyncBeginListGetSize(const Ctx& ctx, int32_t count_to_write,
                                        MetaSyncFieldOpts opts) {
        if (HasFlag(opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK)) return -1;
        if (ctx.is_read) return BeginListToRead(ctx, opts);
        ensure(ctx.writer->BeginContainer(count_to_write));
        return count_to_write;
    }
    // Once a list is entered its elements are never optional, so opts loses the skip flags.
    template <MetaContext Ctx, class E>
    static int32_t SyncBeginList(const Ctx& ctx, MetaList<E>& list, MetaSyncFieldOpts& opts) {
        const auto count_to_write = list ? static_cast<int32_t>(list->size()) : 0;
        const int32_t size = SyncBeginListGetSize(ctx, count_to_write, opts);
        if (size == -1) return size;
        if (ctx.is_read) {
            if (!list) list.emplace();
            // The reader never reports more elements than there are bytes left.
            list->reserve(list->size() + static_cast<size_t>(size));
        }
        opts = opts & ~(MetaSyncFieldOpts::SKIP_NOT_IN_MASK | MetaSyncFieldOpts::SKIP_OPTIONAL);
        return size;
    }
    template <MetaContext Ctx>
    static void SyncEndList(const Ctx& ctx) {
        ensure(ctx.is_read ? ctx.reader->EndContainer() : ctx.writer->EndContainer());
    }

    // Container length for writing v.
    template <MetaContext Ctx>
    static int32_t getWriteFieldsCount(const Ctx& ctx, const IMetaStruct& v) {
        return ctx.IsMaskUsed() ? v.getWritableFieldsCount() : v.getFieldsCount();
    }

    template <MetaStruct T>
    static void Reset(std::shared_ptr<T>& v) {
        if (!v) v = std::make_shared<T>();
        v->reset();
    }
    static void Reset(IMetaStruct& v) { v.reset(); }

    template <class E>
    static void ClearList(MetaList<E>& list) {
        if (list) {
            list->clear();
        } else {
            list.emplace();
        }
    }

    // Writes src into memory and returns a read context positioned on it (no factory);
    // the context owns the bytes and the reader.
    static MetaSyncContext PrepareForClone(IMetaStruct& src);

    static void ensure(MetaIoError err) {
        if (err != MetaIoError::NONE) [[unlikely]] ThrowMetaException(err);
    }
    // Optional-field tolerance: a failed read of an optional field becomes NONE.
    static MetaIoError checkRead(MetaIoError err, MetaSyncFieldOpts opts);
    static bool canSkipOptionalRead(MetaIoError err, MetaSyncFieldOpts opts);

private:
    // The reader's and writer's operation for each scalar kind; a direct call when the
    // endpoint is the concrete MessagePack one (a final class).
    template <class R> static MetaIoError Read(R& r, std::string& v) { return r.ReadString(v); }
    template <class R> static MetaIoError Read(R& r, int32_t& v) { return r.ReadI32(v); }
    template <class R> static MetaIoError Read(R& r, uint32_t& v) { return r.ReadU32(v); }
    template <class R> static MetaIoError Read(R& r, bool& v) { return r.ReadBool(v); }
    template <class R> static MetaIoError Read(R& r, float& v) { return r.ReadFloat(v); }
    template <class W> static MetaIoError Write(W& w, const std::string& v) { return w.WriteString(v); }
    template <class W> static MetaIoError Write(W& w, int32_t v) { return w.WriteI32(v); }
    template <class W> static MetaIoError Write(W& w, uint32_t v) { return w.WriteU32(v); }
    template <class W> static MetaIoError Write(W& w, bool v) { return w.WriteBool(v); }
    template <class W> static MetaIoError Write(W& w, float v) { return w.WriteFloat(v); }

    template <MetaContext Ctx, class V>
    static void SyncScalar(const Ctx& ctx, V& v, MetaSyncFieldOpts opts) {
        if (HasFlag(opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK)) return;
        if (!ctx.is_read) {
            ensure(Write(*ctx.writer, v));
            return;
        }
        const MetaIoError err = Read(*ctx.reader, v);
        if (err != MetaIoError::NONE) [[unlikely]] ensure(checkRead(err, opts));
    }
    template <MetaContext Ctx, class V>
    static void SyncScalarList(const Ctx& ctx, MetaList<V>& list, MetaSyncFieldOpts opts) {
        if constexpr (std::is_same_v<Ctx, MsgPackWriteContext>) {
            PutScalarList(*ctx.writer, list, opts);
            return;
        } else {
            const int32_t count = SyncBeginList(ctx, list, opts);
            if (count == -1) return;
            for (int32_t i = 0; i < count; ++i) {
                if (ctx.is_read) {
                    V element{};
                    Sync(ctx, element, opts);
                    list->push_back(std::move(element));
                } else {
                    Sync(ctx, (*list)[static_cast<size_t>(i)], opts);
                }
            }
            SyncEndList(ctx);
        }
    }
    // The MessagePack writer's list: its count comes from the list itself, so the
    // container's space is taken once rather than once per element.
    template <class W, class V>
    static void PutScalarList(W& writer, const MetaList<V>& list, MetaSyncFieldOpts opts) {
        if (HasFlag(opts, MetaSyncFieldOpts::SKIP_NOT_IN_MASK)) return;
        ensure(writer.BeginFilledContainer(list ? static_cast<int32_t>(list->size()) : 0));
        if (list) {
            for (const V& element : *list) Put(writer, element);
        }
        ensure(writer.EndContainer());
    }
    template <class W> static void Put(W& w, const std::string& v) { w.PutString(v); }
    template <class W> static void Put(W& w, int32_t v) { w.PutI32(v); }
    template <class W> static void Put(W& w, uint32_t v) { w.PutU32(v); }
    template <class W> static void Put(W& w, float v) { w.PutFloat(v); }
    // Reads or writes v's fields: through the MessagePack endpoint itself when the
    // context has one.
    static void SyncFieldsOf(const MetaSyncContext& ctx, IMetaStruct& v);
    static void SyncFieldsOf(const MsgPackReadContext& ctx, IMetaStruct& v) { v.readFields(ctx); }
    static void SyncFieldsOf(const MsgPackWriteContext& ctx, IMetaStruct& v) { v.writeFields(ctx); }

    // Inline, as they run once per list and per polymorphic structure read.
    template <MetaContext Ctx>
    static int32_t BeginListToRead(const Ctx& ctx, MetaSyncFieldOpts opts) {
        const MetaIoError err = ctx.reader->BeginContainer();
        if (err != MetaIoError::NONE && HasFlag(opts, MetaSyncFieldOpts::SKIP_OPTIONAL)) {
            LogWarn("Skipping optional array field");
            return -1;
        }
        ensure(err);
        int32_t size = 0;
        ensure(ctx.reader->GetContainerSize(size));
        return size;
    }
    [[noreturn]] static void ThrowMetaException(MetaIoError err);
    template <MetaContext Ctx>
    static void SyncPointee(const Ctx& ctx, IMetaStruct* v, MetaSyncFieldOpts opts);
    template <MetaContext Ctx>
    static std::shared_ptr<IMetaStruct> ReadGeneric(const Ctx& ctx) {
        ensure(ctx.reader->BeginContainer());
        uint32_t class_id = 0;
        ensure(ctx.reader->ReadU32(class_id));
        if (!ctx.factory) [[unlikely]] ThrowNoFactory();
        // The factory's object is new and default-constructed, which every generated
        // constructor does by resetting it: it needs no second reset.
        std::shared_ptr<IMetaStruct> obj = ctx.factory(class_id);
        if (!obj) [[unlikely]] ThrowUnknownClass(class_id);
        SyncFieldsOf(ctx, *obj);
        ensure(ctx.reader->EndContainer());
        return obj;
    }
    template <MetaContext Ctx>
    static void WriteGeneric(const Ctx& ctx, IMetaStruct* v) {
        if (!v) [[unlikely]] ThrowNullStruct("Meta.SyncGeneric");
        if constexpr (std::is_same_v<Ctx, MsgPackWriteContext>) {
            v->writeSelf(ctx);
        } else {
            ensure(ctx.writer->BeginContainer(v->getFieldsCount() + 1));
            ensure(ctx.writer->WriteU32(v->CLASS_ID()));
            SyncFieldsOf(ctx, *v);
            ensure(ctx.writer->EndContainer());
        }
    }
    [[noreturn]] static void ThrowNullStruct(const char* operation);
    [[noreturn]] static void ThrowNoFactory();
    // Logs "Could not create struct: " and the id, then stops with TYPE_DONT_MATCH.
    [[noreturn]] static void ThrowUnknownClass(uint32_t class_id);
    [[noreturn]] static void ThrowWrongClass(uint32_t class_id);

    template <MetaStruct T>
    static std::shared_ptr<T> CastGeneric(std::shared_ptr<IMetaStruct> obj) {
        if constexpr (std::is_same_v<T, IMetaStruct>) {
            return obj;
        } else {
            if (!IsA<T>(*obj)) ThrowWrongClass(obj->CLASS_ID());
            T* typed = static_cast<T*>(obj.get());
            // Takes over obj's ownership without touching the reference count.
            return std::shared_ptr<T>(std::move(obj), typed);
        }
    }
    // Whether obj is a T: one dynamic_cast per concrete class, remembered by its class id
    // in a few slots (a slot holds the id, a bit that it is filled, and the answer), since
    // a list of thousands of items has only a handful of classes. Keyed by the class id,
    // one per class by construction; the type_info's address came out the same for
    // different classes in one test run, which let a wrong class through.
    template <MetaStruct T>
    static bool IsA(const IMetaStruct& obj) {
        static std::atomic<std::uint64_t> slots[8]{};
        const std::uint32_t id = obj.CLASS_ID();
        const std::uint64_t key = (std::uint64_t{id} << 2) | 2;
        std::atomic<std::uint64_t>& slot = slots[id % 8];
        const std::uint64_t seen = slot.load(std::memory_order_relaxed);
        if ((seen & ~std::uint64_t{1}) == key) return (seen & 1) != 0;
        const bool is = dynamic_cast<const T*>(&obj) != nullptr;
        slot.store(key | (is ? 1 : 0), std::memory_order_relaxed);
        return is;
    }
};

}  // namespace game
