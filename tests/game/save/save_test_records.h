#pragma once
// A small save record family written the way the generated save structures are: a top
// record of two game records, each with a text, a nested value record, a list of value
// records, a scalar and a polymorphic list (so the injected factory is exercised).
// Shared by the save tests, the save benchmark and the load fuzzer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sync/meta.h"

namespace game::save_test {

// [id, name]
struct TestPlayer : IMetaStruct {
    uint32_t id = 0;
    std::string name;

    TestPlayer() { TestPlayer::reset(); }
    uint32_t CLASS_ID() const override { return 0; }
    int32_t getFieldsCount() const override { return 2; }
    int32_t getWritableFieldsCount() const override { return 2; }
    void reset() override {
        id = 0;
        name.clear();
    }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, id, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, name, MetaSyncFieldOpts::NONE);
    }
};

// [amount, protoId]
struct TestItem : IMetaStruct {
    int32_t amount = 0;
    uint32_t protoId = 0;

    TestItem() { TestItem::reset(); }
    TestItem(int32_t amount_value, uint32_t proto_value) : amount(amount_value), protoId(proto_value) {}
    uint32_t CLASS_ID() const override { return 0; }
    int32_t getFieldsCount() const override { return 2; }
    int32_t getWritableFieldsCount() const override { return 2; }
    void reset() override {
        amount = 0;
        protoId = 0;
    }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, amount, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, protoId, MetaSyncFieldOpts::NONE);
    }
};

// A polymorphic element: [class id, type, level].
class TestBuff : public BaseMetaStruct {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 0x0A11CE5;

    int32_t type = 0;
    int32_t level = 0;

    TestBuff() { TestBuff::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return 2; }
    int32_t getWritableFieldsCount() const override { return 2; }
    void reset() override {
        type = 0;
        level = 0;
    }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, type, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, level, MetaSyncFieldOpts::NONE);
    }
};

// [extId, player, [items...], level, [buffs...]]
class TestGame : public BaseMetaStruct {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 0x0BADA55;

    std::string extId;
    TestPlayer player;
    MetaList<TestItem> items = std::vector<TestItem>{};
    int32_t level = 0;
    MetaList<std::shared_ptr<TestBuff>> buffs = std::vector<std::shared_ptr<TestBuff>>{};

    TestGame() { TestGame::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return 5; }
    int32_t getWritableFieldsCount() const override { return 5; }
    void reset() override {
        extId.clear();
        Meta::Reset(player);
        Meta::ClearList(items);
        level = 0;
        Meta::ClearList(buffs);
    }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, extId, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, static_cast<IMetaStruct&>(player), MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, items, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, level, MetaSyncFieldOpts::NONE);
        Meta::SyncGeneric(ctx, buffs, MetaSyncFieldOpts::NONE);
    }
};

// [local, remote]
struct TestSave : IMetaStruct {
    std::shared_ptr<TestGame> local = std::make_shared<TestGame>();
    std::shared_ptr<TestGame> remote = std::make_shared<TestGame>();

    TestSave() { TestSave::reset(); }
    uint32_t CLASS_ID() const override { return 0; }
    int32_t getFieldsCount() const override { return 2; }
    int32_t getWritableFieldsCount() const override { return 2; }
    void reset() override {
        Meta::Reset(local);
        Meta::Reset(remote);
    }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, local, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, remote, MetaSyncFieldOpts::NONE);
    }
};

// The class registry of this family.
inline std::shared_ptr<IMetaStruct> CreateTestRecord(uint32_t class_id) {
    switch (class_id) {
        case TestBuff::STATIC_CLASS_ID: return std::make_shared<TestBuff>();
        case TestGame::STATIC_CLASS_ID: return std::make_shared<TestGame>();
        default: return nullptr;
    }
}

// A save whose content follows from n: n items, n % 5 buffs, level n.
inline TestSave MakeTestSave(int n) {
    TestSave save;
    save.local->extId = "ext-" + std::to_string(n);
    save.local->player.id = static_cast<uint32_t>(n) * 7u;
    save.local->player.name = "player";
    save.local->level = n;
    for (int i = 0; i < n; ++i) {
        save.local->items->emplace_back(i % 50 + 1, 166039439u + static_cast<uint32_t>(i));
    }
    for (int i = 0; i < n % 5; ++i) {
        auto buff = std::make_shared<TestBuff>();
        buff->type = i;
        buff->level = n;
        save.local->buffs->push_back(buff);
    }
    save.remote->extId = "remote";
    return save;
}

}  // namespace game::save_test
