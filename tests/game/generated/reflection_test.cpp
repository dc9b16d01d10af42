// The reflection tables against the wire form that syncFields writes: a renderer that
// knows nothing but the tables walks written configs field by field, the way a tool
// turning configs into JSON does.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "generated/autogen_bundle.h"
#include "generated/configs.h"
#include "support/sync_test_support.h"

namespace game {
namespace {

using sync_test::WriteStruct;

// Reads the bytes once from front to back, so methods must run in wire order. The tables alone
// decide which read comes next, and any disagreement with the data throws GameException through
// Check, so a finished walk means that the shapes matched.
class TableRenderer {
public:
    explicit TableRenderer(std::span<const uint8_t> bytes) : reader_(bytes), size_(bytes.size()) {}

    // A structure in the nested form: its fields, no class id.
    std::string Structure(const TypeInfo& type) {
        const int32_t size = Open();
        // The container's element count must equal the number of fields in the table, so a missing
        // or extra field is caught before any value is read.
        Check(size == static_cast<int32_t>(type.fields.size()), type.name);
        std::string out = "{";
        out += Fields(type);
        out += "}";
        Close();
        return out;
    }

    // The walk can succeed and still leave bytes behind, so callers check this after rendering the
    // outermost structure.
    bool AtEnd() const { return reader_.Position() == size_; }

private:
    std::string Polymorphic() {
        const int32_t size = Open();
        uint32_t class_id = 0;
        Check(reader_.ReadU32(class_id));
        // Here the class comes from the data. In the Struct case of Value it comes from the
        // field's table entry, as a nested structure carries no id.
        const TypeInfo* type = AutogenBundle::FindType(class_id);
        // This throws for an unknown id, so type can be dereferenced from the next line on.
        Check(type != nullptr, "class id " + std::to_string(class_id));
        // The one extra element is the class id: a shop item with six fields arrives as a
        // container of seven.
        Check(size == static_cast<int32_t>(type->fields.size()) + 1, type->name);
        std::string out = std::string(type->name) + "{" + Fields(*type) + "}";
        Close();
        return out;
    }

    std::string Fields(const TypeInfo& type) {
        std::string out;
        for (const FieldInfo& field : type.fields) {
            if (!out.empty()) out += ",";
            out += field.name;
            out += ':';
            // is_list is looked at only here. List then passes the same field to Value for each
            // element, where kind describes a single element.
            out += field.is_list ? List(field) : Value(field);
        }
        return out;
    }

    std::string List(const FieldInfo& field) {
        const int32_t size = Open();
        std::string out = "[";
        for (int32_t i = 0; i < size; ++i) {
            if (i > 0) out += ',';
            out += Value(field);
        }
        Close();
        return out + "]";
    }

    std::string Value(const FieldInfo& field) {
        switch (field.kind) {
            case FieldKind::String: {
                std::string text;
                Check(reader_.ReadString(text));
                return "\"" + text + "\"";
            }
            case FieldKind::Int: return std::to_string(Read<int32_t>(&IDataReader::ReadI32));
            case FieldKind::UInt: return std::to_string(Read<uint32_t>(&IDataReader::ReadU32));
            case FieldKind::Bool: return Read<bool>(&IDataReader::ReadBool) ? "true" : "false";
            case FieldKind::Float: {
                char text[32];
                const float value = Read<float>(&IDataReader::ReadFloat);
                // to_chars writes the shortest text that reads back as the same float, so 20.5
                // gives "20.5" and 31.0 gives "31". It adds no terminator, so the returned end
                // pointer marks where the string stops.
                return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
            }
            case FieldKind::Enum: {
                // An enum travels as a plain int32 and its name is looked up in the table. A
                // number without a name counts as a mismatch and throws.
                const int32_t value = Read<int32_t>(&IDataReader::ReadI32);
                for (const EnumValueInfo& known : field.enum_type->values) {
                    if (known.value == value) return std::string(known.name);
                }
                Check(false, "no value " + std::to_string(value) + " in " +
                                 std::string(field.enum_type->name));
                return {};
            }
            case FieldKind::Struct: {
                const TypeInfo* type = AutogenBundle::FindType(field.class_id);
                Check(type != nullptr, field.name);
                return Structure(*type);
            }
            case FieldKind::Polymorphic: return Polymorphic();
        }
        return {};
    }

    template <class T>
    T Read(MetaIoError (IDataReader::*read)(T&)) {
        // The member pointer selects the reader method for T, so every scalar kind shares one
        // error check.
        T value{};
        Check((reader_.*read)(value));
        return value;
    }
    int32_t Open() {
        int32_t size = 0;
        // The container has to be entered before its size is asked for, and each Open needs a
        // matching Close once its elements are read.
        Check(reader_.BeginContainer());
        Check(reader_.GetContainerSize(size));
        return size;
    }
    void Close() { Check(reader_.EndContainer()); }
    // Reader errors are turned into the same exception as table mismatches, with the error's name
    // as the text.
    static void Check(MetaIoError err) { Check(err == MetaIoError::NONE, MetaIoErrorName(err)); }
    static void Check(bool ok, std::string_view what) {
        if (!ok) throw GameException("the tables do not match the data: " + std::string(what));
    }

    MsgPackDataReader reader_;
    std::size_t size_;
};

TEST(ReflectionTest, EveryFreshClassWalksByItsTable) {
    for (const TypeInfo& type : AutogenBundle::AllTypes()) {
        // The class name labels the failure, as the loop covers the whole registry.
        SCOPED_TRACE(type.name);
        // Save value records are not made by createById; tests/game/save walks them.
        if (!type.create) continue;
        // The bytes stay in a named vector because the renderer is given a span, which does not
        // own them.
        const std::vector<uint8_t> bytes = WriteStruct(*type.create());
        TableRenderer renderer(bytes);
        // Most of the checking happens inside the renderer: any wrong count, kind or class id in
        // the table throws.
        EXPECT_NO_THROW(renderer.Structure(type));
        EXPECT_TRUE(renderer.AtEnd());
    }
}

TEST(ReflectionTest, ConfigsRenderWithNamesEnumValuesAndClasses) {
    ConfBaseShop shop;
    shop.id = 9;
    shop.strid = "@shop";
    shop.shopType = EnumShopType::SKIN;
    auto skin = std::make_shared<ConfSkinShopItem>();
    skin->price = 50;
    skin->itemAmount.amount = 1;
    skin->itemAmount.protoId = 166039439;
    skin->grade = EnumGrade::LEGENDARY;
    auto plain = std::make_shared<ConfBaseShopItem>();
    plain->previewPath = "Boxes/Key";
    // One list holds both item classes, so the output must name each element's class from its
    // stored id.
    shop.confItems->assign({skin, plain});

    ConfOpponents opponents;
    // The lists of floats and of strings exercise List with scalar elements, where the shop has
    // polymorphic ones.
    opponents.max_speed->assign({20.5f, 31.0f});
    opponents.nicknames->assign({"Ann", "Bo"});

    const struct {
        IMetaStruct* config;
        std::string rendered;
    } cases[] = {
        {&shop,
         "{id:9,strid:\"@shop\",shopType:SKIN,confItems:["
         "ConfSkinShopItem{price:50,itemAmount:{amount:1,protoId:166039439},previewPath:\"\","
         "openPreviewIcon:\"\",hidedPreviewIcon:\"\",grade:LEGENDARY},"
         "ConfBaseShopItem{price:0,itemAmount:{amount:0,protoId:0},previewPath:\"Boxes/Key\","
         "openPreviewIcon:\"\",hidedPreviewIcon:\"\",grade:COMMON}]}"},
        {&opponents, "{id:0,strid:\"\",max_speed:[20.5,31],nicknames:[\"Ann\",\"Bo\"]}"},
    };
    for (const auto& c : cases) {
        // The table is chosen by the object's own class id, and the renderer is then handed only
        // bytes and that table.
        const TypeInfo* type = AutogenBundle::id2type(c.config->CLASS_ID());
        ASSERT_NE(type, nullptr);
        SCOPED_TRACE(type->name);
        const std::vector<uint8_t> bytes = WriteStruct(*c.config);
        TableRenderer renderer(bytes);
        EXPECT_EQ(renderer.Structure(*type), c.rendered);
        EXPECT_TRUE(renderer.AtEnd());
    }
}

TEST(ReflectionTest, EnumerationsAreListedByName) {
    const EnumInfo* shop_type = AutogenBundle::FindEnum("EnumShopType");
    ASSERT_NE(shop_type, nullptr);
    // The count is asserted before the last of the four values is indexed.
    ASSERT_EQ(shop_type->values.size(), 4u);
    EXPECT_EQ(shop_type->values[3].name, "ANIMATION");
    EXPECT_EQ(shop_type->values[3].value, 3);
    EXPECT_EQ(AutogenBundle::AllEnums().size(), 7u);
    EXPECT_EQ(AutogenBundle::FindEnum("EnumNothing"), nullptr);
}

}  // namespace
}  // namespace game
