// Bundles whose lengths lie: every one fails with the loader's or the reader's error, and
// none makes the loader allocate more than its bytes can justify.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundle_writer.h"
#include "config/configs.h"
#include "config/temp_buffer.h"
#include "failure_message.h"
#include "test_configs.h"

namespace game::config_test {
namespace {

// Far above anything these small bundles can justify, far below what the lies claim.
constexpr std::size_t kMostScratch = 1 << 20;

// Loads the bundle and resolves every entry; the first failure's message.
std::string FailureOf(const Bytes& bundle) {
    // Loading and resolving share one callable, so an error raised at either stage ends up as the
    // returned message. At is called for each entry because a body may have to be decoded before
    // its lie shows.
    return FailureMessage([&bundle] {
        Configs configs(TestConfigClasses());
        configs.Load(StreamOf(bundle));
        for (std::size_t i = 0; i < configs.Count(); ++i) configs.At(i);
    });
}

// The bytes given here become the table as they stand and no row bodies follow, so a case can
// spell out a malformed table byte by byte.
Bytes TableBytes(Bytes rows_and_header) { return BundleOf(rows_and_header, {}); }

// Size and offset are left unset, which makes the row honest until a case overwrites one of them.
// The id 5 is the number that the expected messages quote.
TestRow LevelsRow(Bytes body) { return {ConfEntry::FMT_BIN, 5, 0, kLevels, std::move(body)}; }

// Where a one-row bundle's table ends.
int64_t TableEnd(const TestRow& row) { return 9 + static_cast<int64_t>(TableOf({row}).size()); }

// The failure of a one-row bundle whose body is said to start at position.
std::string OutsideMessage(const TestRow& row, int64_t position) {
    // The real body length counts here, not the claimed one: a row with a one-byte body that
    // claims 1 << 30 bytes still gives a bundle of TableEnd + 1 bytes.
    const int64_t bundle_size = TableEnd(row) + static_cast<int64_t>(row.body.size());
    // A claimed size wins over the real one, so a size of -1 is expected to be printed as "-1
    // bytes".
    return "Bad config body 5: " +
           std::to_string(row.size.value_or(static_cast<int32_t>(row.body.size()))) + " bytes at " +
           std::to_string(position) + " do not lie inside the bundle of " +
           std::to_string(bundle_size) + " bytes";
}

TEST(HostileBundle, LyingLengthsFailWithoutLargeAllocations) {
    TestConfLevels levels;
    // A thousand equal characters compress well, so the LZ4 body is far shorter than the text, and
    // the decoded body is far longer than the 10 bytes one case claims.
    levels.title.assign(1000, 'q');
    const Bytes body = BodyOf(levels);
    const Bytes lz4 = Lz4BodyOf(body);

    // 0x90 is an empty MessagePack array, so each of these bodies is a single byte and only the
    // row's offset or size is false.
    TestRow far_offset = LevelsRow({0x90});
    far_offset.offset = 1000;
    TestRow huge_size = LevelsRow({0x90});
    huge_size.size = 1 << 30;
    TestRow negative_size = LevelsRow({0x90});
    negative_size.size = -1;
    const TestRow one_row = LevelsRow({0x90});
    struct Case {
        const char* what;
        Bytes bundle;
        std::string message;
    };
    // In MessagePack 0xdd and 0xdb announce an array and a text with a four-byte big-endian
    // length, while 0x91, 0x94 and 0x96 are arrays of 1, 4 and 6 elements. An LZ4 body starts with
    // its decoded length in four bytes, low byte first: {100, 0, 0, 0} claims 100 bytes, and a
    // body of 3 bytes is too short to hold it.
    const std::vector<Case> cases = {
        {"table of 4,294,967,295 rows", TableBytes({0xdd, 0xff, 0xff, 0xff, 0xff, 0x90}),
         "bad table"},
        {"row of 4,294,967,295 elements", TableBytes({0x91, 0xdd, 0xff, 0xff, 0xff, 0xff, 0x00}),
         "bad array"},
        {"raw32 longer than the table",
         TableBytes({0x91, 0x96, 0xdb, 0xff, 0xff, 0xff, 0xff, 'x', 0x00, 0x00, 0x00, 0x00}),
         "bad format"},
        {"header size past the end", BundleOf(TableOf({one_row}), {one_row}, 1, 0xffffffffu),
         OutsideMessage(one_row, 9 + 0xffffffffLL)},
        {"offset past the end", BundleOf({far_offset}),
         OutsideMessage(far_offset, TableEnd(far_offset) + 1000)},
        {"size past the end", BundleOf({huge_size}),
         OutsideMessage(huge_size, TableEnd(huge_size))},
        {"negative size", BundleOf({negative_size}),
         OutsideMessage(negative_size, TableEnd(negative_size))},
        {"raw32 text longer than the body",
         BundleOf({LevelsRow({0x94, 0x05, 0xdb, 0x7f, 0xff, 0xff, 0xff, 'x'})}),
         "Bad config read 5 FAIL_READ"},
        {"list of 4,294,967,295 levels",
         BundleOf({LevelsRow({0x94, 0x05, 0xa0, 0xdd, 0xff, 0xff, 0xff, 0xff})}),
         "Bad config read 5 FAIL_READ"},
        {"LZ4 claiming 4 GB",
         BundleOf({{ConfEntry::FMT_LZ4, 5, 0, kLevels, Lz4BodyOf(body, 0xffffffffu)}}),
         "Bad LZ4 body 5: " + std::to_string(lz4.size() - 4) +
             " bytes cannot decode to 4294967295 bytes"},
        {"LZ4 claiming too little",
         BundleOf({{ConfEntry::FMT_LZ4, 5, 0, kLevels, Lz4BodyOf(body, 10)}}),
         "Bad LZ4 body 5: the block does not decode into 10 bytes"},
        {"LZ4 block of garbage",
         BundleOf({{ConfEntry::FMT_LZ4, 5, 0, kLevels, {100, 0, 0, 0, 0xff, 0xff, 0xff}}}),
         "Bad LZ4 body 5: the block does not decode into 100 bytes"},
        {"LZ4 without its length",
         BundleOf({{ConfEntry::FMT_LZ4, 5, 0, kLevels, {0x10, 0x00, 0x00}}}),
         "Bad LZ4 body 5: 3 bytes hold no decoded length"},
    };
    for (const Case& c : cases) {
        // The whole message is compared, so a case that fails for another reason than its own lie
        // does not pass.
        EXPECT_EQ(FailureOf(c.bundle), c.message) << c.what;
        EXPECT_LT(TempBuffer::MaxSize(), kMostScratch) << c.what;
    }
}

}  // namespace
}  // namespace game::config_test
