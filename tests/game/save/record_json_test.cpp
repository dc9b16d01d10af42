/*
 * Turns a save record into JSON and back, and checks what the JSON may and may not hold.
 * SampleSave supplies a filled record: one test compares its JSON field by field and reads it
 * back, another spoils one place per case and expects a RecordJsonError. The last test covers an
 * enum number that has no name.
 */
#include "save/record_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/save/game_data_fixture.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using save_test::PackedOf;

DataSave SampleSave() {
    DataSave save;
    save.local.extId = "ext-1";
    save.local.player.id = 7;
    DataItem item;
    item.amount = 5;
    item.protoId = 166039439;
    save.local.inventory.purchased->push_back(item);
    // The values are out of order, so a writer or reader that sorted them would be noticed.
    save.local.progress.sequence->assign({3, 1, 2});
    save.local.progress.levelReward.progress = 0.3f;
    DataBuff buff;
    buff.type = EnumBuffType::BUFF2;
    buff.level = 4;
    save.local.buffs.buffs->push_back(buff);
    save.remote.timeRewards.daily.dayIndex = 2;
    return save;
}

TEST(RecordJsonTest, SaveShowsFieldsByNameEnumsByValueNameAndReadsBackTheSame) {
    DataSave save = SampleSave();
    const Json json = SaveToJson(save);

    EXPECT_EQ(json["local"]["extId"], "ext-1");
    EXPECT_EQ(json["local"]["inventory"]["purchased"],
              Json::parse(R"([{"amount": 5, "protoId": 166039439}])"));
    EXPECT_EQ(json["local"]["inventory"]["equipped"], Json::array());
    EXPECT_EQ(json["local"]["progress"]["sequence"], Json::parse("[3, 1, 2]"));
    // Widened to double, 0.3f would print as 0.30000001192092896, so the writer must keep the
    // short float form.
    EXPECT_EQ(json["local"]["progress"]["levelReward"]["progress"].dump(), "0.3");
    EXPECT_EQ(json["local"]["buffs"]["buffs"][0]["type"], "BUFF2");
    EXPECT_EQ(json["remote"]["timeRewards"]["daily"]["dayIndex"], 2);
    // ordered_json keeps the order of insertion, so this list pins the order in which the fields
    // are written; plain nlohmann::json would sort the keys by name.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json["local"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"extId", "player", "inventory", "progress",
                                              "timeRewards", "buffs"}));

    DataSave back = SaveFromJson(json);
    EXPECT_EQ(PackedOf(back.local), PackedOf(save.local));
    EXPECT_EQ(PackedOf(back.remote), PackedOf(save.remote));
}

TEST(RecordJsonTest, JsonThatDoesNotFitTheRecordIsRefusedWithItsPointer) {
    // Each edit spoils one place. 4294967296 is 2^32, one more than a 32-bit unsigned id can hold,
    // and 1e300 fits a double but not a float. An unknown field is refused just as a missing one
    // is.
    const struct {
        const char* pointer;
        std::function<void(Json&)> edit;
        const char* reason;
    } cases[] = {
        {"/local/extId", [](Json& j) { j["local"]["extId"] = 5; }, "expected a text"},
        {"/local/player/id", [](Json& j) { j["local"]["player"]["id"] = -1; }, "out of range"},
        {"/local/player/id", [](Json& j) { j["local"]["player"]["id"] = 4294967296; },
         "out of range"},
        {"/local/player/id", [](Json& j) { j["local"]["player"]["id"] = 1.5; },
         "expected an unsigned"},
        {"/local/player/name", [](Json& j) { j["local"]["player"].erase("name"); }, "missing"},
        {"/local/player/nick", [](Json& j) { j["local"]["player"]["nick"] = "x"; },
         "no such field"},
        {"/local/buffs/buffs/0/type",
         [](Json& j) { j["local"]["buffs"]["buffs"][0]["type"] = "BUFF9"; },
         "not a value of EnumBuffType"},
        {"/local/progress/sequence", [](Json& j) { j["local"]["progress"]["sequence"] = 3; },
         "expected an array"},
        {"/local/progress/levelReward/progress",
         [](Json& j) { j["local"]["progress"]["levelReward"]["progress"] = 1e300; },
         "out of range"},
        {"/remote", [](Json& j) { j["remote"] = Json::array(); }, "expected an object of DataGame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        DataSave save = SampleSave();
        Json json = SaveToJson(save);
        c.edit(json);
        try {
            SaveFromJson(json);
            ADD_FAILURE() << "accepted";
        } catch (const RecordJsonError& error) {
            const std::string message = error.what();
            // The colon after the pointer makes the match exact, so an error reported at a deeper
            // path does not pass for this one.
            EXPECT_TRUE(message.starts_with(std::string(c.pointer) + ": ")) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST(RecordJsonTest, EnumValueWithoutANameStaysANumber) {
    DataSave save;
    DataBuff buff;
    buff.type = static_cast<EnumBuffType>(7);
    save.local.buffs.buffs->push_back(buff);
    const Json json = SaveToJson(save);
    // A number without a name is written as it is and read back unchanged, while an unknown text
    // such as BUFF9 is refused.
    EXPECT_EQ(json["local"]["buffs"]["buffs"][0]["type"], 7);
    EXPECT_EQ(static_cast<int>(SaveFromJson(json).local.buffs.buffs->at(0).type), 7);
}

}  // namespace
}  // namespace game
