/*
 * Gives each structure one private template, syncOwnFields, that names its fields in order, and
 * lets the sync, read and write entry points all run through it with their own context type. The
 * field order therefore cannot differ between reading and writing. Derived items call the base
 * version first, so id and name come before their own fields. CreateSample turns a class id back
 * into an empty object, and MakeSampleBag fills a bag with repeatable data.
 */
#pragma once
// A small family of structures written the way the generated classes are: a base item
// with two kinds of polymorphic items and a bag that holds a list of them. Shared by the
// sync tests and the sync benchmark.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "sync/meta.h"
#include "sync/msgpack_data_reader.h"
#include "sync/msgpack_data_writer.h"

namespace game::sample {

class SampleItem : public BaseMetaStruct {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 230606779;  // CRC-32 of "SampleItem", 28 bits
    // Has to equal the number of fields that syncFields visits, so it changes together with
    // syncOwnFields.
    static constexpr int32_t FIELDS_COUNT = 2;

    uint32_t id = 0;
    std::string name;

    // The qualified call states which version runs: during construction, a virtual call would not
    // reach a derived class anyway.
    SampleItem() { SampleItem::reset(); }
    // Needs no reset, since the initialisers set both fields.
    SampleItem(uint32_t id_value, std::string name_value)
        : id(id_value), name(std::move(name_value)) {}
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return FIELDS_COUNT; }
    int32_t getWritableFieldsCount() const override { return FIELDS_COUNT; }
    // Repeated in every class because *this has the static type of the class that contains the
    // code, and WriteItem receives that type.
    void writeSelf(const MsgPackWriteContext& ctx) override { Meta::WriteItem(ctx, *this); }
    void reset() override {
        id = 0;
        name.clear();
    }
    void syncFields(const MetaSyncContext& ctx) override {
        syncOwnFields(ctx);
    }
    void readFields(const MsgPackReadContext& ctx) override {
        syncOwnFields(ctx);
    }
    void writeFields(const MsgPackWriteContext& ctx) override {
        syncOwnFields(ctx);
    }

private:
    // A template, because the three contexts are unrelated parameter types here; the context picks
    // the matching Meta::Sync overload. The order of these calls is the order of the fields, so
    // moving a line changes the layout for reading and writing alike.
    template <class Context>
    void syncOwnFields(const Context& ctx) {
        Meta::Sync(ctx, id, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, name, MetaSyncFieldOpts::NONE);
    }
};

class SampleGem : public SampleItem {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 246574563;  // "SampleGem"
    // Includes the inherited fields: two from SampleItem and three of its own.
    static constexpr int32_t FIELDS_COUNT = 5;

    int32_t power = 0;
    float weight = 0;
    // Starts as an explicit empty vector. MakeSampleBag reaches through it with -> right after
    // construction, without assigning a list first.
    MetaList<std::string> tags = std::vector<std::string>{};

    SampleGem() { SampleGem::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return FIELDS_COUNT; }
    int32_t getWritableFieldsCount() const override { return FIELDS_COUNT; }
    void writeSelf(const MsgPackWriteContext& ctx) override { Meta::WriteItem(ctx, *this); }
    void reset() override {
        // Without this call, a reused gem would keep its old id and name.
        SampleItem::reset();
        power = 0;
        weight = 0;
        Meta::ClearList(tags);
    }
    void syncFields(const MetaSyncContext& ctx) override {
        // The base goes first here and in the read and write versions, giving id, name, power,
        // weight, tags. All three must keep the same order.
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

private:
    // Hides the base class's private template of the same name, so an unqualified call visits just
    // the fields declared in this class.
    template <class Context>
    void syncOwnFields(const Context& ctx) {
        Meta::Sync(ctx, power, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, weight, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, tags, MetaSyncFieldOpts::NONE);
    }
};

class SampleTool : public SampleItem {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 39246964;  // "SampleTool"
    // Two inherited fields plus four of its own.
    static constexpr int32_t FIELDS_COUNT = 6;

    int32_t level = 0;
    float durability = 0;
    MetaList<int32_t> scores = std::vector<int32_t>{};
    bool broken = false;

    SampleTool() { SampleTool::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return FIELDS_COUNT; }
    int32_t getWritableFieldsCount() const override { return FIELDS_COUNT; }
    void writeSelf(const MsgPackWriteContext& ctx) override { Meta::WriteItem(ctx, *this); }
    void reset() override {
        SampleItem::reset();
        level = 0;
        durability = 0;
        Meta::ClearList(scores);
        broken = false;
    }
    void syncFields(const MetaSyncContext& ctx) override {
        SampleItem::syncFields(ctx);
        syncOwnFields(ctx);
    }
    void readFields(const MsgPackReadContext& ctx) override {
        SampleItem::readFields(ctx);
        syncOwnFields(ctx);
    }
    void writeFields(const MsgPackWriteContext& ctx) override {
        // Swapping these two calls would put level where readFields expects id.
        SampleItem::writeFields(ctx);
        syncOwnFields(ctx);
    }

private:
    template <class Context>
    void syncOwnFields(const Context& ctx) {
        Meta::Sync(ctx, level, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, durability, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, scores, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, broken, MetaSyncFieldOpts::NONE);
    }
};

class SampleBag : public BaseMetaStruct {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 213943058;  // "SampleBag"
    static constexpr int32_t FIELDS_COUNT = 2;

    std::string owner;
    // Pointers to the base class, so gems and tools can share one list; the virtual CLASS_ID tells
    // them apart.
    MetaList<std::shared_ptr<SampleItem>> items = std::vector<std::shared_ptr<SampleItem>>{};

    SampleBag() { SampleBag::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return FIELDS_COUNT; }
    int32_t getWritableFieldsCount() const override { return FIELDS_COUNT; }
    void writeSelf(const MsgPackWriteContext& ctx) override { Meta::WriteItem(ctx, *this); }
    void reset() override {
        owner.clear();
        Meta::ClearList(items);
    }
    void syncFields(const MetaSyncContext& ctx) override {
        syncOwnFields(ctx);
    }
    void readFields(const MsgPackReadContext& ctx) override {
        syncOwnFields(ctx);
    }
    void writeFields(const MsgPackWriteContext& ctx) override {
        syncOwnFields(ctx);
    }

private:
    template <class Context>
    void syncOwnFields(const Context& ctx) {
        Meta::Sync(ctx, owner, MetaSyncFieldOpts::NONE);
        // The elements can be of a class derived from the declared one, and this list goes through
        // SyncGeneric, unlike the lists of plain values above.
        Meta::SyncGeneric(ctx, items, MetaSyncFieldOpts::NONE);
    }
};

// The class registry of this family.
inline std::shared_ptr<IMetaStruct> CreateSample(uint32_t class_id) {
    // The ids are compile-time constants, so two classes with the same id would fail to compile as
    // duplicate cases.
    switch (class_id) {
        case SampleItem::STATIC_CLASS_ID: return std::make_shared<SampleItem>();
        case SampleGem::STATIC_CLASS_ID: return std::make_shared<SampleGem>();
        case SampleTool::STATIC_CLASS_ID: return std::make_shared<SampleTool>();
        case SampleBag::STATIC_CLASS_ID: return std::make_shared<SampleBag>();
        // An unknown id gives null, which the caller has to check before use.
        default: return nullptr;
    }
}

// A bag of count items, gems and tools alternating, with varied values.
inline SampleBag MakeSampleBag(int count) {
    SampleBag bag;
    bag.owner = "bench owner";
    // A count of zero or less leaves an empty list, with the owner still set.
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<uint32_t>(i);
        if (i % 2 == 0) {
            auto gem = std::make_shared<SampleGem>();
            gem->id = 1000 + n;
            gem->name = "gem " + std::to_string(i);
            // Starts at -40 and reaches zero at i = 40, so both signs occur in a long enough bag.
            gem->power = i % 300 - 40;
            // Quarter steps from 0 to 4, all exact as floats, so they can be compared without a
            // tolerance.
            gem->weight = 0.25f * static_cast<float>(i % 17);
            gem->tags->assign({"shiny", "rare item of the week"});
            bag.items->push_back(gem);
        } else {
            auto tool = std::make_shared<SampleTool>();
            // Tool ids lie above 65535 while gem ids start at 1000, so the two kinds fall in
            // different integer ranges.
            tool->id = 70000 + n;
            tool->name = "tool " + std::to_string(i);
            tool->level = i * 37;
            tool->durability = 1.5f;
            // For i = 9 this gives 9, -2 and 40000: a small positive number, a small negative one
            // or zero, and one too large for int16.
            tool->scores->assign({i % 100, -(i % 7), 40000});
            // Tools have odd indices, so this is true for 3, 9, 15 and so on.
            tool->broken = i % 3 == 0;
            bag.items->push_back(tool);
        }
    }
    return bag;
}

}  // namespace game::sample
