/*
 * Defines small structures that hand their fields one by one to the sync engine from syncFields,
 * using Meta::Sync or Meta::SyncGeneric. The engine is told separately how many fields there are,
 * through getFieldsCount and getWritableFieldsCount, so adding or removing a sync call means
 * changing those numbers by hand too. Miscounted breaks that match on purpose, and Masked
 * announces fewer writable fields than it syncs. Record also drives a sync itself, to copy one
 * object into another.
 */
#pragma once
// Structures that exercise one engine rule each, written the way generated classes are.

#include <cstdint>
#include <memory>
#include <string>

#include "game/sync/sample_structs.h"
#include "sync/meta.h"

namespace game::sync_test {

enum class LevelKind : int32_t { TUTORIAL = 0, COMMON = 1, REWARD = 2, BOSS = 3 };

using sample::SampleItem;

// Two inherited fields and four of its own.
class Child : public SampleItem {
public:
    int32_t power = 0;
    float ratio = 0;
    bool on = false;
    MetaList<uint32_t> codes = std::vector<uint32_t>{};

    // The call is qualified because virtual dispatch in a constructor stops at the class being
    // built; naming Child makes that plain.
    Child() { Child::reset(); }
    // Two fields from SampleItem plus the four declared here. A new field in either class changes
    // this number and the one below.
    int32_t getFieldsCount() const override { return 6; }
    int32_t getWritableFieldsCount() const override { return 6; }
    void reset() override {
        // The inherited fields are cleared by the base, so this class never has to know what they
        // are.
        SampleItem::reset();
        power = 0;
        ratio = 0;
        on = false;
        Meta::ClearList(codes);
    }
    // The three overrides below share one shape: the base handles its two fields for the given
    // context, then syncOwnFields adds the four of this class. The base must go first in all of
    // them, or reading and writing would disagree about which value comes where.
    void syncFields(const MetaSyncContext& ctx) override {
        SampleItem::syncFields(ctx);
        syncOwnFields(ctx);
    }
    void readFields(const MsgPackReadContext& ctx) override {
        SampleItem::readFields(ctx);
        syncOwnFields(ctx);
    }
    void writeFields(const MsgPackWriteContext& ctx) override {
        SampleItem::writeFields(ctx);
        syncOwnFields(ctx);
    }
    // Written with SampleItem's id but its own fields: the engine's own way, not SampleItem's.
    void writeSelf(const MsgPackWriteContext& ctx) override { IMetaStruct::writeSelf(ctx); }

private:
    // A template because it is called with three context types: MetaSyncContext,
    // MsgPackReadContext and MsgPackWriteContext. One body keeps the field order power, ratio, on,
    // codes the same for all three.
    template <class Context>
    void syncOwnFields(const Context& ctx) {
        Meta::Sync(ctx, power, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, ratio, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, on, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, codes, MetaSyncFieldOpts::NONE);
    }
};

// An enum and a list of enums, both handed to the same Meta::Sync call that plain numbers use.
class Pattern : public BaseMetaStruct {
public:
    // The default is COMMON, which is 1, and not the zero enumerator TUTORIAL, so a zeroed value
    // can be told from a reset one.
    LevelKind main = LevelKind::COMMON;
    MetaList<LevelKind> sequence = std::vector<LevelKind>{};

    Pattern() { Pattern::reset(); }
    int32_t getFieldsCount() const override { return 2; }
    int32_t getWritableFieldsCount() const override { return 2; }
    void reset() override {
        main = LevelKind::COMMON;
        Meta::ClearList(sequence);
    }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, main, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, sequence, MetaSyncFieldOpts::NONE);
    }
};

// Every kind of nested structure field.
class Holder : public BaseMetaStruct {
public:
    SampleItem value;
    // Both shared pointers start out holding an object. Member initialisers run before the
    // constructor body, so the reset() called there already finds them set.
    std::shared_ptr<SampleItem> pointer = std::make_shared<SampleItem>();
    MetaList<SampleItem> parents = std::vector<SampleItem>{};
    std::shared_ptr<SampleItem> item = std::make_shared<SampleItem>();

    Holder() { Holder::reset(); }
    int32_t getFieldsCount() const override { return 4; }
    int32_t getWritableFieldsCount() const override { return 4; }
    void reset() override {
        Meta::Reset(value);
        Meta::Reset(pointer);
        Meta::ClearList(parents);
        Meta::Reset(item);
    }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, value, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, pointer, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, parents, MetaSyncFieldOpts::NONE);
        // The same pointer type as the field named pointer, but synced through SyncGeneric, so the
        // two ways of handling a shared_ptr stand side by side in one structure.
        Meta::SyncGeneric(ctx, item, MetaSyncFieldOpts::NONE);
    }
};

// A polymorphic field that only takes gems.
class GemSlot : public BaseMetaStruct {
public:
    // The static type is SampleGem and not SampleItem, which is what narrows the SyncGeneric call
    // below.
    std::shared_ptr<sample::SampleGem> gem = std::make_shared<sample::SampleGem>();

    int32_t getFieldsCount() const override { return 1; }
    int32_t getWritableFieldsCount() const override { return 1; }
    void reset() override { Meta::Reset(gem); }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::SyncGeneric(ctx, gem, MetaSyncFieldOpts::NONE);
    }
};

// Declares a field count but always writes two values.
class Miscounted : public BaseMetaStruct {
public:
    // The count is free to differ from the two sync calls: 1 announces too few fields, 3 too many,
    // and 2 is the matching case.
    explicit Miscounted(int32_t declared_count) : declared(declared_count) {}
    int32_t declared;
    int32_t a = 1;
    int32_t b = 2;

    int32_t getFieldsCount() const override { return declared; }
    int32_t getWritableFieldsCount() const override { return declared; }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, a, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, b, MetaSyncFieldOpts::NONE);
    }
};

// Hand-written tolerant reading: everything after the first field is optional.
class Tolerant : public BaseMetaStruct {
public:
    int32_t first = 0;
    // The defaults of extra and nested are unusual values, so a field that was left alone can be
    // told from one that was read as zero or reset.
    int32_t extra = -5;
    MetaList<int32_t> more = std::vector<int32_t>{};
    SampleItem nested{42, "untouched"};

    int32_t getFieldsCount() const override { return 4; }
    int32_t getWritableFieldsCount() const override { return 4; }
    // Only first is synced with NONE; the other three carry SKIP_OPTIONAL. The required field has
    // to stay in front, since values are matched by position.
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, first, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, extra, MetaSyncFieldOpts::SKIP_OPTIONAL);
        Meta::Sync(ctx, more, MetaSyncFieldOpts::SKIP_OPTIONAL);
        Meta::Sync(ctx, nested, MetaSyncFieldOpts::SKIP_OPTIONAL);
    }
};

// Two fields in the mask and one field of every other kind outside it.
class Masked : public BaseMetaStruct {
public:
    int32_t a = 0;
    int32_t hidden = 0;
    MetaList<int32_t> hidden_list = std::vector<int32_t>{};
    SampleItem hidden_struct;
    std::shared_ptr<SampleItem> hidden_item = std::make_shared<SampleItem>();
    MetaList<std::shared_ptr<SampleItem>> hidden_items =
        std::vector<std::shared_ptr<SampleItem>>{};
    // Declared and synced after all the hidden fields, so a reader that lost its place while
    // passing over them would show it here.
    int32_t c = 0;

    int32_t getFieldsCount() const override { return 7; }
    // Counts a and c, the two fields synced with NONE. The five synced with SKIP_NOT_IN_MASK make
    // up the rest of the seven.
    int32_t getWritableFieldsCount() const override { return 2; }
    void reset() override {
        a = 0;
        hidden = 0;
        c = 0;
    }
    void syncFields(const MetaSyncContext& ctx) override {
        constexpr auto skip = MetaSyncFieldOpts::SKIP_NOT_IN_MASK;
        Meta::Sync(ctx, a, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, hidden, skip);
        Meta::Sync(ctx, hidden_list, skip);
        Meta::Sync(ctx, hidden_struct, skip);
        Meta::SyncGeneric(ctx, hidden_item, skip);
        Meta::SyncGeneric(ctx, hidden_items, skip);
        Meta::Sync(ctx, c, MetaSyncFieldOpts::NONE);
    }
};

// A save-record-like class that copies itself through the wire form.
class Record : public BaseMetaStruct {
public:
    std::string extId;
    SampleItem player;
    MetaList<uint32_t> sequence = std::vector<uint32_t>{};
    MetaList<std::shared_ptr<SampleItem>> items =
        std::vector<std::shared_ptr<SampleItem>>{};

    Record() { Record::reset(); }
    int32_t getFieldsCount() const override { return 4; }
    int32_t getWritableFieldsCount() const override { return 4; }
    void reset() override {
        extId.clear();
        Meta::Reset(player);
        Meta::ClearList(sequence);
        Meta::ClearList(items);
    }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, extId, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, player, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, sequence, MetaSyncFieldOpts::NONE);
        Meta::SyncGeneric(ctx, items, MetaSyncFieldOpts::NONE);
    }

    // Fills this object from a context prepared on the other one, by running the ordinary
    // syncFields against its reader.
    void copyFrom(Record& other) {
        MetaSyncContext ctx = Meta::PrepareForClone(other);
        // Set before syncFields runs, because the items list is synced through SyncGeneric and its
        // elements are created by type.
        ctx.factory = &sample::CreateSample;
        // syncFields handles the fields alone, so the container around them has to be opened here
        // and closed after it.
        ctx.reader->BeginContainer();
        // Old contents go before the new ones are read, so nothing from the previous state is
        // mixed in.
        reset();
        syncFields(ctx);
        ctx.reader->EndContainer();
    }
    std::shared_ptr<Record> clone() {
        auto copy = std::make_shared<Record>();
        copy->copyFrom(*this);
        return copy;
    }
};

}  // namespace game::sync_test
