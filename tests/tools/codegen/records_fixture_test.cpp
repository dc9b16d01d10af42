// The generator's features that the config schema does not use, on the code it makes of
// records_schema.json beside this file: value records that implement IMetaStruct
// directly, a registry that takes or leaves classes by the schema's word, defaults of
// every scalar kind, and classes that use another file's records.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "support/sync_test_support.h"
#include "tools/codegen/records_fixture/autogen_bundle.h"
#include "tools/codegen/records_fixture/fixture_game.h"
#include "tools/codegen/records_fixture/fixture_records.h"

namespace game::codegen_fixture {
namespace {

using sync_test::ReadStruct;
using sync_test::WriteStruct;

TEST(RecordsFixtureTest, ValueRecordsImplementTheInterfaceDirectly) {
    EXPECT_TRUE((std::is_base_of_v<IMetaStruct, FixturePoint>));
    EXPECT_FALSE((std::is_base_of_v<BaseMetaStruct, FixturePoint>));
    EXPECT_FALSE((std::is_base_of_v<BaseMetaStruct, FixtureMarker>));
    EXPECT_TRUE((std::is_base_of_v<BaseMetaStruct, FixtureGame>));
    EXPECT_TRUE((std::is_base_of_v<FixtureShape, FixtureSquare>));
}

TEST(RecordsFixtureTest, CreateByIdMakesTheRegisteredClassesOnly) {
    const struct {
        uint32_t class_id;
        bool made;
    } cases[] = {
        {FixtureGame::STATIC_CLASS_ID, true},  // a class, registered by default
        {FixtureSquare::STATIC_CLASS_ID, true},
        {FixtureMarker::STATIC_CLASS_ID, true},   // a value record the schema registers
        {FixturePoint::STATIC_CLASS_ID, false},   // a value record, left out by default
        {FixtureHidden::STATIC_CLASS_ID, false},  // a class the schema leaves out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.class_id);
        const std::shared_ptr<IMetaStruct> made = AutogenBundle::createById(c.class_id);
        EXPECT_EQ(made != nullptr, c.made);
        if (made) {
            EXPECT_EQ(made->CLASS_ID(), c.class_id);
        }
        EXPECT_EQ(AutogenBundle::id2type(c.class_id) != nullptr, c.made);
        // Reflection still knows every class.
        ASSERT_NE(AutogenBundle::FindType(c.class_id), nullptr);
    }
}

TEST(RecordsFixtureTest, DefaultsOfEveryKindHoldFreshAndAfterReset) {
    const auto check = [](const FixtureGame& g) {
        EXPECT_EQ(g.name, "");
        EXPECT_TRUE(g.flag);
        EXPECT_EQ(g.ratio, 0.25f);
        EXPECT_EQ(g.big, 4294967295u);
        EXPECT_EQ(g.shape->sides, 3u);
        EXPECT_EQ(g.trail.start.x, -3);
        EXPECT_EQ(g.trail.start.y, std::numeric_limits<int32_t>::min());
        EXPECT_EQ(g.trail.start.label, "say \"hi\"\\ \xc3\xbc\n");
        EXPECT_EQ(g.trail.colors, std::vector<FixtureColor>{});
    };
    {
        SCOPED_TRACE("fresh");
        check(FixtureGame{});
    }
    FixtureGame game;
    game.name = "x";
    game.flag = false;
    game.ratio = 9;
    game.big = 1;
    game.shape->sides = 40;
    game.trail.start.x = 8;
    game.trail.start.label = "changed";
    game.trail.colors->push_back(FixtureColor::RED);
    game.reset();
    SCOPED_TRACE("reset");
    check(game);
    EXPECT_EQ(FixtureMarker{}.color, FixtureColor::BLUE);
}

TEST(RecordsFixtureTest, RecordsAndClassesRoundTripThroughTheWire) {
    FixtureGame game;
    game.name = "trip";
    FixturePoint a;
    a.x = 1;
    a.label = "a";
    FixturePoint b;
    b.y = 70000;
    game.trail.points->assign({a, b});
    game.trail.colors->assign({FixtureColor::BLUE, FixtureColor::RED});
    game.trail.weights->assign({-1, 300});
    game.shape = std::make_shared<FixtureSquare>();
    game.shapes->assign({std::make_shared<FixtureShape>(), std::make_shared<FixtureSquare>()});

    FixtureGame read;
    ASSERT_EQ(ReadStruct(WriteStruct(game), read, &AutogenBundle::createById), MetaIoError::NONE);
    EXPECT_EQ(read.name, "trip");
    ASSERT_EQ(read.trail.points->size(), 2u);
    EXPECT_EQ((*read.trail.points)[0].label, "a");
    EXPECT_EQ((*read.trail.points)[1].y, 70000);
    EXPECT_EQ(read.trail.colors,
              (std::vector<FixtureColor>{FixtureColor::BLUE, FixtureColor::RED}));
    EXPECT_EQ(read.trail.weights, (std::vector<int32_t>{-1, 300}));
    EXPECT_NE(std::dynamic_pointer_cast<FixtureSquare>(read.shape), nullptr);
    ASSERT_EQ(read.shapes->size(), 2u);
    EXPECT_EQ((*read.shapes)[0]->CLASS_ID(), FixtureShape::STATIC_CLASS_ID);
    EXPECT_EQ((*read.shapes)[1]->CLASS_ID(), FixtureSquare::STATIC_CLASS_ID);
}

}  // namespace
}  // namespace game::codegen_fixture
