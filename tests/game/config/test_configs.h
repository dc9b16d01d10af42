/*
 * Supplies the loader tests with a small class family and the functions that turn a bundle entry's
 * class id into an object. A class id goes through CreateTestConfig to a fresh object, whose
 * syncFields then names its fields in wire order, base class fields first.
 * IsTestClassSameOrDerived answers ancestry questions from its own map of bases, and
 * TestConfigClasses bundles these functions for Configs. A new class therefore needs a case in the
 * factory, an entry in the map if it has a base here, and field counts that match its syncFields.
 */
#pragma once
// A small family of config classes written the way the generated ones are (a ConfBase
// with the id and strid fields, roots derived from it, parts that are not), with their
// own class registry: what the loader tests resolve bundle entries into.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/config_classes.h"
#include "config/configs.h"
#include "sync/meta.h"

namespace game::config_test {

// The root of the test configs. A class that does not descend from it, such as TestPart, can be
// created by id but fails the ancestry check against this class.
class TestConfBase : public BaseMetaStruct {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 179874466;  // CRC-28 of "TestConfBase"

    uint32_t id = 0;
    std::string strid;

    // The qualified name makes plain that this class's own reset runs: during construction a
    // virtual call would not reach a derived override anyway, so each derived constructor calls
    // its own reset again.
    TestConfBase() { TestConfBase::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    // The count has to match the fields that syncFields passes on, inherited ones included: 2
    // here, 4 in TestConfLevels and 5 in TestConfBossLevels.
    int32_t getFieldsCount() const override { return 2; }
    int32_t getWritableFieldsCount() const override { return 2; }
    void reset() override {
        id = 0;
        strid.clear();
    }
    void syncFields(const MetaSyncContext& ctx) override {
        // The order of these calls is the order of the elements in a stored body, so swapping them
        // would change the format.
        Meta::Sync(ctx, id, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, strid, MetaSyncFieldOpts::NONE);
    }
};

class TestConfLevels : public TestConfBase {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 66838389;  // "TestConfLevels"

    // The list starts out holding an empty vector, so it can be filled at once.
    MetaList<uint32_t> levels = std::vector<uint32_t>{};
    std::string title;

    TestConfLevels() { TestConfLevels::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return 4; }
    int32_t getWritableFieldsCount() const override { return 4; }
    void reset() override {
        // The base is reset first, as otherwise a reused object would keep its old id and strid.
        TestConfBase::reset();
        Meta::ClearList(levels);
        title.clear();
    }
    void syncFields(const MetaSyncContext& ctx) override {
        // Base fields go first, so a body reads id, strid, levels, title. A body beginning 0x94,
        // 0x05 is thus four elements with id 5.
        TestConfBase::syncFields(ctx);
        Meta::Sync(ctx, levels, MetaSyncFieldOpts::NONE);
        Meta::Sync(ctx, title, MetaSyncFieldOpts::NONE);
    }
};

// Two steps away from TestConfBase, which makes the ancestry check walk through TestConfLevels
// instead of finding the root at once.
class TestConfBossLevels : public TestConfLevels {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 126815256;  // "TestConfBossLevels"

    int32_t bossHealth = 0;

    TestConfBossLevels() { TestConfBossLevels::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return 5; }
    int32_t getWritableFieldsCount() const override { return 5; }
    void reset() override {
        TestConfLevels::reset();
        bossHealth = 0;
    }
    void syncFields(const MetaSyncContext& ctx) override {
        TestConfLevels::syncFields(ctx);
        Meta::Sync(ctx, bossHealth, MetaSyncFieldOpts::NONE);
    }
};

// A polymorphic part: shops hold items of this class or of TestSkinItem.
class TestShopItem : public BaseMetaStruct {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 150458367;  // "TestShopItem"

    uint32_t price = 0;

    TestShopItem() { TestShopItem::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return 1; }
    int32_t getWritableFieldsCount() const override { return 1; }
    void reset() override { price = 0; }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, price, MetaSyncFieldOpts::NONE);
    }
};

class TestSkinItem : public TestShopItem {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 9838492;  // "TestSkinItem"

    std::string skin;

    TestSkinItem() { TestSkinItem::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return 2; }
    int32_t getWritableFieldsCount() const override { return 2; }
    void reset() override {
        TestShopItem::reset();
        skin.clear();
    }
    void syncFields(const MetaSyncContext& ctx) override {
        TestShopItem::syncFields(ctx);
        Meta::Sync(ctx, skin, MetaSyncFieldOpts::NONE);
    }
};

class TestConfShop : public TestConfBase {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 107354209;  // "TestConfShop"

    // The elements are pointers to the base item, so one list can mix TestShopItem and
    // TestSkinItem objects.
    MetaList<std::shared_ptr<TestShopItem>> items = std::vector<std::shared_ptr<TestShopItem>>{};

    TestConfShop() { TestConfShop::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return 3; }
    int32_t getWritableFieldsCount() const override { return 3; }
    void reset() override {
        TestConfBase::reset();
        Meta::ClearList(items);
    }
    void syncFields(const MetaSyncContext& ctx) override {
        TestConfBase::syncFields(ctx);
        // SyncGeneric is used because the class of an element varies, unlike the plain numbers in
        // TestConfLevels::levels, which go through Sync.
        Meta::SyncGeneric(ctx, items, MetaSyncFieldOpts::NONE);
    }
};

// A structure that is not a config: a bundle entry of this class cannot be resolved.
class TestPart : public BaseMetaStruct {
public:
    static constexpr uint32_t STATIC_CLASS_ID = 73234579;  // "TestPart"

    float weight = 0;

    TestPart() { TestPart::reset(); }
    uint32_t CLASS_ID() const override { return STATIC_CLASS_ID; }
    int32_t getFieldsCount() const override { return 1; }
    int32_t getWritableFieldsCount() const override { return 1; }
    void reset() override { weight = 0; }
    void syncFields(const MetaSyncContext& ctx) override {
        Meta::Sync(ctx, weight, MetaSyncFieldOpts::NONE);
    }
};

// Items and parts are created here as well as configs, so a non-null result does not prove that
// the id belongs to a config.
inline std::shared_ptr<IMetaStruct> CreateTestConfig(uint32_t class_id) {
    switch (class_id) {
        case TestConfBase::STATIC_CLASS_ID: return std::make_shared<TestConfBase>();
        case TestConfLevels::STATIC_CLASS_ID: return std::make_shared<TestConfLevels>();
        case TestConfBossLevels::STATIC_CLASS_ID: return std::make_shared<TestConfBossLevels>();
        case TestConfShop::STATIC_CLASS_ID: return std::make_shared<TestConfShop>();
        case TestShopItem::STATIC_CLASS_ID: return std::make_shared<TestShopItem>();
        case TestSkinItem::STATIC_CLASS_ID: return std::make_shared<TestSkinItem>();
        case TestPart::STATIC_CLASS_ID: return std::make_shared<TestPart>();
        // An unknown id gives null instead of an exception, which leaves the reaction to the
        // caller.
        default: return nullptr;
    }
}

inline bool IsTestClassSameOrDerived(uint32_t class_id, uint32_t base_class_id) {
    // Only direct bases are listed. TestConfBase, TestShopItem and TestPart have no entry, which
    // is how the walk below knows that it has reached a root.
    static const std::unordered_map<uint32_t, uint32_t> base_of = {
        {TestConfLevels::STATIC_CLASS_ID, TestConfBase::STATIC_CLASS_ID},
        {TestConfBossLevels::STATIC_CLASS_ID, TestConfLevels::STATIC_CLASS_ID},
        {TestConfShop::STATIC_CLASS_ID, TestConfBase::STATIC_CLASS_ID},
        {TestSkinItem::STATIC_CLASS_ID, TestShopItem::STATIC_CLASS_ID},
    };
    // For TestConfBossLevels against TestConfBase the id goes 126815256, 66838389, 179874466 and
    // then matches. TestPart against TestConfBase finds no entry and gives false. Equality is
    // tested before the lookup, so a root matches itself.
    for (;;) {
        if (class_id == base_class_id) return true;
        const auto base = base_of.find(class_id);
        if (base == base_of.end()) return false;
        class_id = base->second;
    }
}

inline constexpr uint32_t kLevels = TestConfLevels::STATIC_CLASS_ID;

inline ConfigClasses TestConfigClasses() {
    // The accessor is instantiated with TestConfBase, the class that declares id and strid, so
    // every config derived from it is covered.
    return {&CreateTestConfig, &IsTestClassSameOrDerived, &ConfBaseFieldsOf<TestConfBase>};
}

}  // namespace game::config_test
