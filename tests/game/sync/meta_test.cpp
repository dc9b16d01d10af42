/*
 * Exercises the Meta serializer, which turns structures into MessagePack arrays and back, field by
 * field in a fixed order. Most tests write a structure and compare the exact bytes, then read them
 * into a second object, or feed hand-made bytes to the reader. Whole-structure calls report
 * failures as a MetaIoError and log the cause, while a bare Meta::Sync lets its exception out.
 * LogCapture gathers those messages for comparison, so the wording of errors and warnings is part
 * of what is checked. Polymorphic values also need a factory that turns a class id into an object.
 */
#include "sync/meta.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/sync/meta_test_structs.h"
#include "game/sync/sample_structs.h"
#include "support/sync_test_support.h"

namespace game {
namespace {

using sample::CreateSample;
using sample::SampleBag;
using sample::SampleGem;
using sample::SampleItem;
using sample::SampleTool;
using sync_test::Bytes;
using sync_test::Child;
using sync_test::LogCapture;
using sync_test::ReadStruct;
using sync_test::TryWriteStruct;
using sync_test::WriteStruct;

Child MakeChild() {
    Child child;
    child.id = 7;
    child.name = "a";
    child.power = -3;
    child.ratio = 0.5f;
    child.on = true;
    child.codes->assign({200});
    return child;
}

// The bytes of MakeChild() without the array header.
std::vector<uint8_t> ChildFields() {
    // In order: 7 in one byte, a text of length 1, -3 as the single byte 0xfd, 0.5 as 0xca with
    // four big-endian bytes, true as 0xc3, and a list of one whose 200 needs the 0xcc prefix
    // because it exceeds 127. The list takes the last three bytes, and other tests cut exactly
    // those three off, so it must stay last and keep its size.
    return Bytes({0x07, 0xa1, 'a', 0xfd, 0xca, 0x3f, 0x00, 0x00, 0x00, 0xc3, 0x91, 0xcc, 0xc8});
}

std::vector<uint8_t> Concat(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

void ExpectSameChild(const Child& actual, const Child& expected) {
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.power, expected.power);
    EXPECT_EQ(actual.ratio, expected.ratio);
    EXPECT_EQ(actual.on, expected.on);
    EXPECT_EQ(actual.codes, expected.codes);
}

TEST(Meta, WritesAStructureAsOneArrayWithInheritedFieldsFirst) {
    Child child = MakeChild();
    const auto bytes = WriteStruct(child);
    // 0x96 opens an array of six. The inherited id and name count towards that one header and get
    // none of their own.
    EXPECT_EQ(bytes, Concat(Bytes({0x96}), ChildFields()));

    Child read;
    ASSERT_EQ(ReadStruct(bytes, read), MetaIoError::NONE);
    ExpectSameChild(read, child);
}

TEST(Meta, ANullListIsWrittenEmptyAndReadsBackAsAnEmptyList) {
    Child child = MakeChild();
    child.codes.reset();
    const auto bytes = WriteStruct(child);
    // 0x90 is an array of length 0. The wire form has no null list, so the difference between null
    // and empty is lost by writing.
    EXPECT_EQ(bytes.back(), 0x90);

    Child read;
    // The target's list is null as well, so the read has to create one and cannot simply leave a
    // default in place.
    read.codes.reset();
    ASSERT_EQ(ReadStruct(bytes, read), MetaIoError::NONE);
    ASSERT_TRUE(read.codes.has_value());
    EXPECT_TRUE(read.codes->empty());
}

TEST(Meta, EnumerationsTravelAsSignedIntegers) {
    sync_test::Pattern pattern;
    pattern.main = sync_test::LevelKind::BOSS;
    pattern.sequence->assign({sync_test::LevelKind::COMMON, sync_test::LevelKind::BOSS});
    const auto bytes = WriteStruct(pattern);
    // 0x92 announces two fields: BOSS as 3, then a list of two holding COMMON as 1 and BOSS as 3.
    EXPECT_EQ(bytes, Bytes({0x92, 0x03, 0x92, 0x01, 0x03}));

    sync_test::Pattern read;
    ASSERT_EQ(ReadStruct(bytes, read), MetaIoError::NONE);
    EXPECT_EQ(read.main, sync_test::LevelKind::BOSS);
    EXPECT_EQ(read.sequence, pattern.sequence);
}

TEST(Meta, ReadingTooFewElementsIsDataMissingAndExtraOnesAreSkipped) {
    LogCapture log;
    auto short_fields = ChildFields();
    short_fields.resize(short_fields.size() - 3);  // without the codes list
    Child child;
    // The header honestly says five, so the data is well formed and only the sixth field finds
    // nothing to read.
    EXPECT_EQ(ReadStruct(Concat(Bytes({0x95}), short_fields), child), MetaIoError::DATA_MISSING);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "MetaException: DATA_MISSING game::MetaException");

    // Two trailing elements a newer structure would have: an array and a text.
    const auto longer = Concat(Concat(Bytes({0x98}), ChildFields()), Bytes({0x91, 0x01, 0xa1, 'z'}));
    Child read;
    // 0x98 announces eight elements and six are read. Skipping must treat 0x91 0x01 as one whole
    // element; counting bytes instead would stop in the wrong place.
    ASSERT_EQ(ReadStruct(longer, read), MetaIoError::NONE);
    ExpectSameChild(read, MakeChild());
}

TEST(Meta, NestedStructuresOfEveryHoldingKindCarryNoClassIdButPolymorphicOnesDo) {
    sync_test::Holder holder;
    holder.value = {1, "a"};
    *holder.pointer = {2, "b"};
    holder.parents->push_back({3, "c"});
    holder.item->id = 4;
    holder.item->name = "d";
    const auto bytes = WriteStruct(holder);
    // Four fields follow 0x94. The value, the pointer's target and the list element are plain
    // arrays of two, id and name. The polymorphic item is an array of three, since its class id,
    // 0xce with four bytes, comes first and counts as an element.
    EXPECT_EQ(bytes, Bytes({0x94, 0x92, 0x01, 0xa1, 'a', 0x92, 0x02, 0xa1, 'b', 0x91, 0x92, 0x03,
                            0xa1, 'c', 0x93, 0xce, 0x0d, 0xbe, 0xc7, 0xbb, 0x04, 0xa1, 'd'}));

    sync_test::Holder read;
    // The factory is needed for the item alone, whose class id decides which object gets created.
    ASSERT_EQ(ReadStruct(bytes, read, &CreateSample), MetaIoError::NONE);
    EXPECT_EQ(read.value.name, "a");
    EXPECT_EQ(read.pointer->name, "b");
    ASSERT_EQ(read.parents->size(), 1u);
    EXPECT_EQ((*read.parents)[0].name, "c");
    EXPECT_EQ(read.item->CLASS_ID(), SampleItem::STATIC_CLASS_ID);
    EXPECT_EQ(read.item->name, "d");
}

TEST(Meta, PolymorphicListsRoundTripWithTheirConcreteClasses) {
    SampleBag bag = sample::MakeSampleBag(6);
    const auto bytes = WriteStruct(bag);

    SampleBag read;
    ASSERT_EQ(ReadStruct(bytes, read, &CreateSample), MetaIoError::NONE);
    EXPECT_EQ(read.owner, bag.owner);
    ASSERT_EQ(read.items->size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const auto& original = (*bag.items)[i];
        const auto& copy = (*read.items)[i];
        // Comparing class ids first makes the casts below meaningful: a gem read back as a plain
        // SampleItem would stop here, before any of its own fields are compared.
        ASSERT_EQ(copy->CLASS_ID(), original->CLASS_ID());
        EXPECT_EQ(copy->id, original->id);
        EXPECT_EQ(copy->name, original->name);
        if (auto gem = std::dynamic_pointer_cast<SampleGem>(original)) {
            auto read_gem = std::dynamic_pointer_cast<SampleGem>(copy);
            ASSERT_TRUE(read_gem);
            EXPECT_EQ(read_gem->power, gem->power);
            EXPECT_EQ(read_gem->weight, gem->weight);
            EXPECT_EQ(read_gem->tags, gem->tags);
        } else {
            // Whatever is no gem is expected to be a tool; any other class would fail the check on
            // read_tool before a null pointer is used.
            auto tool = std::dynamic_pointer_cast<SampleTool>(original);
            auto read_tool = std::dynamic_pointer_cast<SampleTool>(copy);
            ASSERT_TRUE(read_tool);
            EXPECT_EQ(read_tool->level, tool->level);
            EXPECT_EQ(read_tool->durability, tool->durability);
            EXPECT_EQ(read_tool->scores, tool->scores);
            EXPECT_EQ(read_tool->broken, tool->broken);
        }
    }
}

TEST(Meta, PolymorphicReadFailures) {
    // A bag owned by "o" holding one element [class id, 1, "x"].
    auto bag_with = [](std::vector<uint8_t> class_id) {
        // 0x92 opens the bag, 0xa1 'o' is the owner, 0x91 a list of one and 0x93 the element's
        // three parts, of which the class id is filled in by each case.
        return Concat(Concat(Bytes({0x92, 0xa1, 'o', 0x91, 0x93}), class_id),
                      Bytes({0x01, 0xa1, 'x'}));
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        MetaFactory factory;
        MetaIoError expected;
        std::string first_error;
    };
    // 0xcd 0x30 0x39 is the 16-bit number 12345, an id the factory does not know. The second case
    // has a known id but no factory, which raises std::invalid_argument and ends as GENERIC. The
    // third has the integer 5 where the element's array should begin.
    const std::vector<Case> cases = {
        {"unknown class id", bag_with(Bytes({0xcd, 0x30, 0x39})), &CreateSample,
         MetaIoError::TYPE_DONT_MATCH, "Could not create struct: 12345"},
        {"no factory in the context", bag_with(Bytes({0xce, 0x0d, 0xbe, 0xc7, 0xbb})), nullptr,
         MetaIoError::GENERIC, "Meta.SyncGeneric: the context has no factory std::invalid_argument"},
        {"an element that is not an array", Bytes({0x92, 0xa1, 'o', 0x91, 0x05}), &CreateSample,
         MetaIoError::TYPE_DONT_MATCH, "MetaException: TYPE_DONT_MATCH game::MetaException"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps errors[0] from being a message of the case before.
        LogCapture log;
        SampleBag bag;
        EXPECT_EQ(ReadStruct(c.bytes, bag, c.factory), c.expected) << c.name;
        ASSERT_FALSE(log.errors.empty()) << c.name;
        EXPECT_EQ(log.errors[0], c.first_error) << c.name;
    }
}

TEST(Meta, APolymorphicFieldRejectsAClassOutsideItsType) {
    sync_test::GemSlot slot;
    ByteBuffer bytes;
    {
        // The slot's wire form, with a tool where a gem belongs.
        MsgPackDataWriter writer(bytes);
        auto ctx = MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::NONE);
        Meta::ensure(writer.BeginContainer(1));
        // The variable's type is the base class, so writing a tool is legal here. The factory can
        // create it on reading too, and the failure comes only when the tool is to be put into a
        // slot for gems.
        std::shared_ptr<SampleItem> item = std::make_shared<SampleTool>();
        Meta::SyncGeneric(ctx, item, MetaSyncFieldOpts::NONE);
        Meta::ensure(writer.EndContainer());
    }
    LogCapture log;
    EXPECT_EQ(ReadStruct(bytes.ToVector(), slot, &CreateSample), MetaIoError::GENERIC);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Meta.SyncGeneric: the struct of class 39246964 is not of the "
                             "field's class game::GameException");
}

TEST(Meta, WritingMoreOrFewerFieldsThanDeclaredFails) {
    struct Case {
        int32_t declared;
        MetaIoError expected;
    };
    // The structure writes two fields whatever it declares. Declaring 3 leaves one place unfilled,
    // declaring 1 runs out at the second field, and only 2 matches.
    for (const Case c : {Case{3, MetaIoError::HAS_LEFT_SPACE},
                         Case{1, MetaIoError::NO_SPACE_LEFT_IN_ARRAY},
                         Case{2, MetaIoError::NONE}}) {
        sync_test::Miscounted value(c.declared);
        EXPECT_EQ(TryWriteStruct(value), c.expected) << c.declared;
    }
}

TEST(Meta, NullStructuresAreReportedNotDereferenced) {
    LogCapture log;
    sync_test::Holder holder;
    holder.pointer = nullptr;
    // Whole-structure writing catches the exception for the null pointer, logs it and returns
    // GENERIC.
    EXPECT_EQ(TryWriteStruct(holder), MetaIoError::GENERIC);

    SampleBag bag;
    bag.items->push_back(nullptr);
    EXPECT_EQ(TryWriteStruct(bag), MetaIoError::GENERIC);

    // Reading never creates a nested value: it must exist beforehand.
    sync_test::Holder source;
    const auto source_bytes = WriteStruct(source);
    sync_test::Holder target;
    target.pointer = nullptr;
    MsgPackDataReader reader(source_bytes);
    const auto ctx = MetaSyncContext::NewForRead(&CreateSample, reader, MetaSyncContextOpts::NONE);
    ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
    // The fields must be read in wire order, so the value goes first to bring the reader to the
    // pointer's data.
    Meta::Sync(ctx, target.value, MetaSyncFieldOpts::NONE);
    EXPECT_THROW(Meta::Sync(ctx, target.pointer, MetaSyncFieldOpts::NONE), std::invalid_argument);
    // The two failed writes logged one error each. The direct Sync call threw straight to the test
    // and added none.
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(Meta, OptionalFieldsTolerateMissingAndMismatchedData) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<std::string> warnings;
    };
    // The first case announces a single element, so each of the three optional fields after it
    // finds no data and warns once. In the second, a text stands where the integer belongs and the
    // number 5 where the list belongs. The number is reported twice because a refused array header
    // stays unread, so the nested structure meets the same 5.
    const std::vector<Case> cases = {
        {"data ends after the first field", Bytes({0x91, 0x07}),
         {"Skipping optional field", "Skipping optional array field",
          "Skipping optional struct field"}},
        {"other types where the optional fields are", Bytes({0x94, 0x07, 0xa1, 'x', 0x05, 0x91, 0x01}),
         {"Got type: FixRaw", "Skipping optional field", "Got type: PositiveFixNum",
          "Skipping optional array field", "Got type: PositiveFixNum",
          "Skipping optional struct field"}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        sync_test::Tolerant value;
        // The 9 is there beforehand to show that a skipped list keeps its content and is not
        // emptied.
        value.more->push_back(9);
        ASSERT_EQ(ReadStruct(c.bytes, value), MetaIoError::NONE) << c.name;
        EXPECT_EQ(value.first, 7) << c.name;
        EXPECT_EQ(value.extra, 0) << c.name;  // a failed integer read stores 0
        EXPECT_EQ(value.more, std::vector<int32_t>{9}) << c.name;
        EXPECT_EQ(value.nested.id, 42u) << c.name;
        EXPECT_EQ(value.nested.name, "untouched") << c.name;
        EXPECT_EQ(log.warnings, c.warnings) << c.name;
    }
}

TEST(Meta, OptionalToleranceHelpers) {
    // The same error passes through unchanged without the option and becomes NONE with it.
    EXPECT_EQ(Meta::checkRead(MetaIoError::DATA_MISSING, MetaSyncFieldOpts::NONE),
              MetaIoError::DATA_MISSING);
    EXPECT_EQ(Meta::checkRead(MetaIoError::DATA_MISSING, MetaSyncFieldOpts::SKIP_OPTIONAL),
              MetaIoError::NONE);
    // A successful read leaves nothing to skip, so the answer is false even for an optional field.
    EXPECT_FALSE(Meta::canSkipOptionalRead(MetaIoError::NONE, MetaSyncFieldOpts::SKIP_OPTIONAL));
    EXPECT_TRUE(Meta::canSkipOptionalRead(MetaIoError::FAIL_READ, MetaSyncFieldOpts::SKIP_OPTIONAL));
}

TEST(Meta, FieldsOutsideTheMaskAreNeitherWrittenNorRead) {
    sync_test::Masked masked;
    masked.a = 1;
    masked.hidden = 5;
    masked.hidden_list->push_back(6);
    masked.c = 3;
    const auto bytes = WriteStruct(masked, MetaSyncContextOpts::USE_MASK);
    // The header says two, not four: the masked fields are left out of the count as well as the
    // data, with no placeholder in their position.
    EXPECT_EQ(bytes, Bytes({0x92, 0x01, 0x03}));

    sync_test::Masked read;
    read.hidden_list->push_back(8);
    MsgPackDataReader reader(bytes);
    // The reader must use the mask too. Since hidden fields leave no gap, an unmasked read would
    // take the 3 meant for c as the value of hidden.
    ASSERT_EQ(Meta::SyncSafe(MetaSyncContext::NewForRead(nullptr, reader,
                                                         MetaSyncContextOpts::USE_MASK),
                             read, MetaSyncFieldOpts::NONE),
              MetaIoError::NONE);
    EXPECT_EQ(read.a, 1);
    EXPECT_EQ(read.c, 3);
    EXPECT_EQ(read.hidden_list, std::vector<int32_t>{8});

    // Without the mask the container is declared for every field.
    EXPECT_EQ(TryWriteStruct(masked), MetaIoError::HAS_LEFT_SPACE);
}

TEST(Meta, ListReadsAppendExceptStructureListsWhichAreReplaced) {
    // [[1, 2], [[5, "p"]], [[class id, 6, "q"]]]
    const auto bytes = Bytes({0x93, 0x92, 0x01, 0x02, 0x91, 0x92, 0x05, 0xa1, 'p', 0x91, 0x93, 0xce,
                              0x0d, 0xbe, 0xc7, 0xbb, 0x06, 0xa1, 'q'});
    // Each list starts with an old entry to show what a read does to it. The numbers go from 9 to
    // 9, 1, 2 and the polymorphic items also grow at the end, while the list of plain structures
    // loses "old" and holds only "p". Reading into a list that is already filled can therefore
    // double its content.
    MetaList<uint32_t> numbers = std::vector<uint32_t>{9};
    MetaList<SampleItem> parents = std::vector<SampleItem>{{8, "old"}};
    MetaList<std::shared_ptr<SampleItem>> items =
        std::vector<std::shared_ptr<SampleItem>>{std::make_shared<SampleItem>()};

    MsgPackDataReader reader(bytes);
    const auto ctx = MetaSyncContext::NewForRead(&CreateSample, reader, MetaSyncContextOpts::NONE);
    // No structure surrounds these lists, so the test opens the outer array of three itself and
    // must sync exactly three values, in this order, before closing it.
    ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
    Meta::Sync(ctx, numbers, MetaSyncFieldOpts::NONE);
    Meta::Sync(ctx, parents, MetaSyncFieldOpts::NONE);
    Meta::SyncGeneric(ctx, items, MetaSyncFieldOpts::NONE);
    ASSERT_EQ(reader.EndContainer(), MetaIoError::NONE);

    EXPECT_EQ(numbers, (std::vector<uint32_t>{9, 1, 2}));
    ASSERT_EQ(parents->size(), 1u);
    EXPECT_EQ((*parents)[0].name, "p");
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[1]->name, "q");
}

TEST(Meta, LyingListLengthsFailWithoutReservingForThem) {
    struct Case {
        const char* name;
        std::vector<uint8_t> list_header;
    };
    // 0xdd takes a four-byte length and 0xdc a two-byte one, where 0xea60 is 60000. Both headers
    // are followed by just two elements.
    const std::vector<Case> cases = {
        {"array32 of 4294967295", Bytes({0xdd, 0xff, 0xff, 0xff, 0xff, 0x01, 0x02})},
        {"array16 of 60000", Bytes({0xdc, 0xea, 0x60, 0x01, 0x02})},
    };
    for (const auto& c : cases) {
        auto fields = ChildFields();
        // The true codes list is cut off so that the lying header takes its place as the sixth
        // field.
        fields.resize(fields.size() - 3);
        Child child;
        EXPECT_EQ(ReadStruct(Concat(Concat(Bytes({0x96}), fields), c.list_header), child),
                  MetaIoError::FAIL_READ)
            << c.name;
        // Capacity is checked instead of size, because memory reserved for the announced length
        // would not show in the size.
        EXPECT_EQ(child.codes->capacity(), 0u) << c.name;

        SampleBag bag;
        EXPECT_EQ(ReadStruct(Concat(Bytes({0x92, 0xa0}), c.list_header), bag, &CreateSample),
                  MetaIoError::FAIL_READ)
            << c.name;
        EXPECT_EQ(bag.items->capacity(), 0u) << c.name;
    }
}

TEST(Meta, FormatErrorsAndForeignExceptionsBecomeGeneric) {
    LogCapture log;
    SampleItem item;
    // The name is a str8 text, a form the reader does not know.
    EXPECT_EQ(ReadStruct(Bytes({0x92, 0x01, 0xd9, 0x01, 'x'}), item), MetaIoError::GENERIC);
    ASSERT_EQ(log.errors.size(), 1u);
    // Bytes count from 0: the array header is byte 0, the id byte 1 and the refused prefix byte 2.
    EXPECT_EQ(log.errors[0],
              "MsgPackDataReader: unsupported element prefix 0xd9 at byte 2 "
              "game::MsgPackFormatException");

    // An exception type unknown to Meta must also end as an error code. The log then holds its
    // text followed by its type name.
    class Throwing : public BaseMetaStruct {
        void syncFields(const MetaSyncContext&) override { throw std::runtime_error("boom"); }
    } throwing;
    EXPECT_EQ(TryWriteStruct(throwing), MetaIoError::GENERIC);
    EXPECT_EQ(log.errors.back(), "boom std::runtime_error");
}

TEST(Meta, ACloneIsEqualButIndependent) {
    sync_test::Record source;
    source.extId = "ext-1";
    source.player = {7, "player"};
    source.sequence->assign({3, 1, 2});
    auto gem = std::make_shared<SampleGem>();
    gem->power = 11;
    gem->tags->push_back("t");
    // The list holds base-class pointers, so a copy that looked only at the static type would lose
    // power and tags.
    source.items->push_back(gem);

    auto copy = source.clone();
    EXPECT_EQ(copy->extId, "ext-1");
    EXPECT_EQ(copy->player.id, 7u);
    EXPECT_EQ(copy->player.name, "player");
    EXPECT_EQ(copy->sequence, source.sequence);
    ASSERT_EQ(copy->items->size(), 1u);
    auto copied_gem = std::dynamic_pointer_cast<SampleGem>((*copy->items)[0]);
    ASSERT_TRUE(copied_gem);
    // Equal pointers would mean that both records share one gem, and a change through either would
    // show in the other.
    EXPECT_NE(copied_gem, gem);
    EXPECT_EQ(copied_gem->power, 11);

    // Changing the copy's list and its gem's tags, then checking the source, proves that the
    // nested containers are separate too.
    copy->sequence->push_back(99);
    copied_gem->tags->push_back("only in the copy");
    EXPECT_EQ(source.sequence, (std::vector<uint32_t>{3, 1, 2}));
    EXPECT_EQ(gem->tags, std::vector<std::string>{"t"});
}

TEST(Meta, ResetAndClearListCreateWhatIsMissing) {
    std::shared_ptr<Child> child;
    // On a null pointer Reset creates the object. On the existing one below it puts power back to
    // 0 and restores the list that was taken away.
    Meta::Reset(child);
    ASSERT_TRUE(child);
    child->power = 5;
    child->codes.reset();
    Meta::Reset(child);
    EXPECT_EQ(child->power, 0);
    EXPECT_TRUE(child->codes.has_value());

    MetaList<int32_t> list;
    // ClearList leaves an empty list either way: it creates a missing one and empties a filled
    // one, so appending right afterwards works.
    Meta::ClearList(list);
    EXPECT_TRUE(list.has_value());
    list->push_back(1);
    Meta::ClearList(list);
    EXPECT_TRUE(list->empty());
}

}  // namespace
}  // namespace game
