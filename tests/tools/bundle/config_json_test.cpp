// Config structures to JSON and back through the reflection tables alone.

#include "bundle/config_json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generated/autogen_bundle.h"
#include "generated/configs.h"
#include "sync/meta.h"
#include "sync/msgpack_data_reader.h"

namespace {

using game::AutogenBundle;
using game::bundle::BodyFromJson;
using game::bundle::ConfigJsonError;
using game::bundle::Json;
using game::bundle::JsonFromBody;
using game::bundle::JsonOf;

// Turns JSON into MessagePack bodies and back by class name, and checks the values, the defaults
// and the refusals. BodyFromJson makes the body, which is then read either by JsonFromBody or,
// through ReadAsGame, by the game's own reader; the second way catches a mistake that the tool's
// writer and reader would share. JsonOf gives the JSON of a live object and serves as the
// reference for defaults. TypeNamed supplies the type table for these calls and throws on an
// unknown name, so a misspelt class ends the test instead of passing on a null pointer.
const game::TypeInfo& TypeNamed(const std::string& name) {
    const game::TypeInfo* type = AutogenBundle::FindType(name);
    if (!type) throw std::logic_error("no class " + name);
    return *type;
}

// The body read the way the game's loader reads it, into a fresh object of the class.
template <class T>
std::shared_ptr<T> ReadAsGame(const std::vector<uint8_t>& body) {
    auto conf = std::make_shared<T>();
    game::MsgPackDataReader reader(body);
    // createById lets the reader make polymorphic items from the class ids stored in the body.
    const game::MetaIoError err = game::Meta::SyncSafe(
        game::MetaSyncContext::NewForRead(&AutogenBundle::createById, reader,
                                          game::MetaSyncContextOpts::NONE),
        *conf, game::MetaSyncFieldOpts::NONE);
    // A fatal assertion needs a function that returns void, so a failed read is only recorded here
    // and the object is still returned. The caller's own checks then run on whatever was read.
    EXPECT_EQ(err, game::MetaIoError::NONE);
    return conf;
}

TEST(ConfigJson, PolymorphicItemsKeepTheirClassAndFieldsThroughTheGameReader) {
    const Json shop = Json::parse(R"({
        "id": 3001, "strid": "@market/shops/garage", "shopType": "SKIN",
        "confItems": [
            {"$class": "ConfSkinShopItem", "price": 300, "itemAmount": {"amount": 1, "protoId": 1001},
             "previewPath": "Market/Previews/Classic", "grade": "LEGENDARY"},
            {"$class": "ConfBaseShopItem", "price": 25}]})");
    const auto conf = ReadAsGame<game::ConfBaseShop>(BodyFromJson(shop, TypeNamed("ConfBaseShop")));

    EXPECT_EQ(conf->id, 3001u);
    EXPECT_EQ(conf->strid, "@market/shops/garage");
    EXPECT_EQ(conf->shopType, game::EnumShopType::SKIN);
    // The size check is fatal because the lines below index items 0 and 1.
    ASSERT_EQ(conf->confItems->size(), 2u);
    // The list holds pointers to the base class. The cast gives null if the reader made a plain
    // ConfBaseShopItem, which would have lost the preview path and the grade.
    const auto* skin = dynamic_cast<game::ConfSkinShopItem*>((*conf->confItems)[0].get());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->price, 300u);
    EXPECT_EQ(skin->itemAmount.protoId, 1001u);
    EXPECT_EQ(skin->previewPath, "Market/Previews/Classic");
    EXPECT_EQ(skin->grade, game::EnumGrade::LEGENDARY);
    const game::ConfBaseShopItem& plain = *(*conf->confItems)[1];
    // The class id is compared instead of casting, because a cast to the base would also succeed
    // for a derived item.
    EXPECT_EQ(plain.CLASS_ID(), game::ConfBaseShopItem::STATIC_CLASS_ID);
    EXPECT_EQ(plain.price, 25u);
}

TEST(ConfigJson, FieldsLeftOutTakeTheClassDefaults) {
    for (const char* name : {"ConfConsumable", "ConfBuffPresenter", "ConfLevelRewardItem",
                             "ConfGameLevels", "ConfDailyRewardDay"}) {
        SCOPED_TRACE(name);
        const game::TypeInfo& type = TypeNamed(name);
        // An object straight from the class's factory is the reference: an empty JSON object,
        // written to a body and read back, must give the same JSON as this one.
        const std::shared_ptr<game::IMetaStruct> fresh = type.create();
        EXPECT_EQ(JsonFromBody(BodyFromJson(Json::object(), type), type), JsonOf(*fresh));
    }
    // The loop compares the code with itself, so one class is also held against defaults written
    // out by hand. It shows too that fields at their default, even an empty text, appear in the
    // JSON.
    const Json presenter = JsonOf(*TypeNamed("ConfBuffPresenter").create());
    EXPECT_EQ(presenter, Json::parse(R"({"title": "buff", "icon": ""})"));
}

TEST(ConfigJson, ReadsBackWhatItWrote) {
    // Every kind of field, in schema order: enumerations as names, floats as their shortest
    // decimals.
    const Json levels = Json::parse(R"({
        "id": 7, "strid": "@game_levels", "original": [3, 1, 2],
        "originalPattern": {"sequence": ["COMMON", "BOSS"]},
        "customPatterns": [{"sequence": ["PVP"]}, {"sequence": []}],
        "levels": [{"levelID": 1, "levelType": "COMMON"}, {"levelID": 3, "levelType": "BOSS"}]})");
    // 0.1 has no exact float. Widened to a double, the nearest float is about 0.1000000015, so the
    // comparison holds only if the writer picks the shortest decimal that gives the same float.
    const Json opponents = Json::parse(R"({
        "id": 9, "strid": "@opponents", "max_speed": [0.1, 14, -2.5], "nicknames": ["Zoë", ""]})");
    // The item carries "$class" because its field is polymorphic; the entries of "levels" above
    // have a fixed class and go without it.
    const Json reward = Json::parse(R"({
        "openPreviewIcon": "a", "hidedPreviewIcon": "b",
        "item": {"$class": "ConfSkinShopItem", "price": 0, "itemAmount": {"amount": 1, "protoId": 5},
                 "previewPath": "p", "openPreviewIcon": "o", "hidedPreviewIcon": "h",
                 "grade": "COMMON"},
        "itemType": "SKIN"})");
    for (const auto& [json, name] : {std::pair{levels, "ConfGameLevels"},
                                     std::pair{opponents, "ConfOpponents"},
                                     std::pair{reward, "ConfLevelRewardItem"}}) {
        SCOPED_TRACE(name);
        const game::TypeInfo& type = TypeNamed(name);
        EXPECT_EQ(JsonFromBody(BodyFromJson(json, type), type), json);
    }
    // The JSON library treats 14 and 14.0 as equal, so the loop above can't tell them apart. The
    // dumped text does: the whole number given as 14 has to come back as a float.
    EXPECT_EQ(JsonFromBody(BodyFromJson(opponents, TypeNamed("ConfOpponents")),
                           TypeNamed("ConfOpponents"))["max_speed"]
                  .dump(),
              "[0.1,14.0,-2.5]");
}

// One refused input. The pointer must match the error's exactly, while the problem need only occur
// somewhere in its message.
struct BadValue {
    const char* type;
    const char* json;
    const char* pointer;
    const char* problem;
};

class ConfigJsonRefuses : public testing::TestWithParam<BadValue> {};

TEST_P(ConfigJsonRefuses, NamingWhereAndWhy) {
    const BadValue& bad = GetParam();
    try {
        // The last argument is put in front of the pointers in errors, so a fault in "count" is
        // reported at "/config/count".
        BodyFromJson(Json::parse(bad.json), TypeNamed(bad.type), "/config");
        // Reached only if nothing was thrown. An exception of another type isn't caught below and
        // fails the test by itself.
        FAIL() << "accepted " << bad.json;
    } catch (const ConfigJsonError& error) {
        EXPECT_EQ(error.Pointer(), bad.pointer);
        EXPECT_NE(std::string(error.what()).find(bad.problem), std::string::npos) << error.what();
    }
}

// Several values sit just past a limit: 4294967296 is 2^32, one more than a 32-bit unsigned number
// holds, and 1e39 fits a double but not a float, whose largest value is about 3.4e38. In a JSON
// pointer "~" is written "~0" and "/" is written "~1", so the key "a/b~" becomes "a~1b~0". A
// missing "$class" is reported at the place where it belongs. In ConfOfflineReward the item's
// class is fixed, so there "$class" counts as an unknown field.
INSTANTIATE_TEST_SUITE_P(
    Values, ConfigJsonRefuses,
    testing::Values(
        BadValue{"ConfLootItem", R"({"prefab": "Loot/Coin", "prefabs": 1})", "/config/prefabs",
                 "unknown field of ConfLootItem"},
        BadValue{"ConfLootItem", R"({"a/b~": 1})", "/config/a~1b~0", "unknown field"},
        BadValue{"ConfLootSpawn", R"({"count": "5"})", "/config/count",
                 "expected a whole number of 0 or more, got string"},
        BadValue{"ConfLootSpawn", R"({"count": -1})", "/config/count", "out of range"},
        BadValue{"ConfLootSpawn", R"({"count": 4294967296})", "/config/count", "out of range"},
        BadValue{"ConfLootSpawn", R"({"count": 2.5})", "/config/count", "got number"},
        BadValue{"ConfBaseMarket", R"({"needPurchaseConfirmation": 1})",
                 "/config/needPurchaseConfirmation", "expected true or false"},
        BadValue{"ConfOpponents", R"({"nicknames": "Bob"})", "/config/nicknames",
                 "expected an array, got string"},
        BadValue{"ConfOpponents", R"({"max_speed": [1, "fast"]})", "/config/max_speed/1",
                 "expected a number"},
        BadValue{"ConfOpponents", R"({"max_speed": [1e39]})", "/config/max_speed/0",
                 "out of range for a float"},
        BadValue{"ConfGameLevels", R"({"levels": [{}, {"levelType": "BOS"}]})",
                 "/config/levels/1/levelType",
                 "unknown EnumLevelType value \"BOS\"; expected one of TUTORIAL, COMMON, REWARD, "
                 "BOSS, PVP"},
        BadValue{"ConfGameLevels", R"({"originalPattern": {"sequence": [3]}})",
                 "/config/originalPattern/sequence/0", "a name of EnumLevelType"},
        BadValue{"ConfBaseShop", R"({"confItems": [{"$class": "ConfSkinShopItm"}]})",
                 "/config/confItems/0/$class", "unknown class \"ConfSkinShopItm\""},
        BadValue{"ConfBaseShop", R"({"confItems": [{"$class": "ConfSkin"}]})",
                 "/config/confItems/0/$class", "ConfSkin is not a ConfBaseShopItem"},
        BadValue{"ConfBaseShop", R"({"confItems": [{"price": 3}]})", "/config/confItems/0/$class",
                 "missing"},
        BadValue{"ConfBaseShop", R"({"confItems": [{"$class": "ConfSkinShopItem", "cost": 3}]})",
                 "/config/confItems/0/cost", "unknown field of ConfSkinShopItem"},
        BadValue{"ConfOfflineReward", R"({"item": {"$class": "ConfRewardItem"}})",
                 "/config/item/$class", "unknown field of ConfRewardItem"},
        BadValue{"ConfOfflineReward", R"({"item": 5})", "/config/item",
                 "expected an object (ConfRewardItem), got number"}));

}  // namespace
