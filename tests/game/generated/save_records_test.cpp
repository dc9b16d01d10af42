// The save records against the table they were specified with: class ids, field counts,
// and that createById makes only the game record.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "generated/autogen_bundle.h"
#include "generated/save_records.h"

namespace game {
namespace {

// Walks a table of twelve save record types and, for each row, compares the class id written out
// here with the record's own STATIC_CLASS_ID and with the TypeInfo that AutogenBundle finds by
// name. The row's count is held against the size of that type's field list. The same id then goes
// to createById, which has to return an object for DataGame and null for the other rows.
struct RecordRow {
    std::string_view name;
    uint32_t class_id;
    uint32_t static_class_id;
    int32_t count;
};

constexpr RecordRow kRecords[] = {
    {"DataSave", 96800761, DataSave::STATIC_CLASS_ID, 2},
    {"DataGame", 59245739, DataGame::STATIC_CLASS_ID, 6},
    {"DataPlayer", 74407040, DataPlayer::STATIC_CLASS_ID, 2},
    {"DataInventory", 79433692, DataInventory::STATIC_CLASS_ID, 2},
    {"DataItem", 263721017, DataItem::STATIC_CLASS_ID, 2},
    {"DataProgress", 50723940, DataProgress::STATIC_CLASS_ID, 4},
    {"DataLevelReward", 196863256, DataLevelReward::STATIC_CLASS_ID, 2},
    {"DataTimeRewards", 75363382, DataTimeRewards::STATIC_CLASS_ID, 2},
    {"DataOfflineReward", 130185985, DataOfflineReward::STATIC_CLASS_ID, 1},
    {"DataDailyReward", 21201349, DataDailyReward::STATIC_CLASS_ID, 3},
    {"DataBuffs", 177917685, DataBuffs::STATIC_CLASS_ID, 1},
    {"DataBuff", 92567364, DataBuff::STATIC_CLASS_ID, 2},
};

TEST(SaveRecordsTest, EveryRecordHasItsIdAndFieldCountAndOnlyTheGameIsMadeById) {
    for (const RecordRow& row : kRecords) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.static_class_id, row.class_id);
        const TypeInfo* type = AutogenBundle::FindType(row.name);
        // An ASSERT, because the pointer is dereferenced next; a failure here ends the whole test,
        // so later rows go unchecked.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->class_id, row.class_id);
        EXPECT_EQ(type->fields.size(), static_cast<size_t>(row.count));

        const auto object = AutogenBundle::createById(row.class_id);
        if (row.name == "DataGame") {
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->getFieldsCount(), row.count);
            // The cast checks the dynamic type, which a matching field count alone would not
            // prove.
            EXPECT_NE(dynamic_cast<DataGame*>(object.get()), nullptr);
        } else {
            EXPECT_EQ(object, nullptr);
        }
    }
}

}  // namespace
}  // namespace game
