// CRC-32 and its short forms over texts, bytes, streams and files.

#include "save/hash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/captured_log.h"
#include "support/temp_dir.h"
#include "util/io_exception.h"

namespace game::config_test {
namespace {

// Copies the characters as they are, for the overloads that hash raw bytes without converting text
// first.
std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Hash, CrcOfTextsAndBytes) {
    struct Case {
        std::string_view text;
        uint32_t crc32;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"123456789", 0xcbf43926u},  // the standard check value
        {"@game_levels", 3257797026u},
    };
    for (const Case& c : cases) {
        // For pure ASCII the text and byte overloads must agree, since each character counts as
        // the byte it already is.
        EXPECT_EQ(Hash::CRC32(c.text), c.crc32) << c.text;
        EXPECT_EQ(Hash::CRC32(BytesOf(c.text)), c.crc32) << c.text;
    }
    // The short forms are the low 28 and 20 bits of the same CRC, not separate algorithms.
    // 0xcbf43926, for example, would shorten to 0x0bf43926 and 0x43926.
    const uint32_t abc = Hash::CRC32("abc");
    EXPECT_EQ(Hash::CRC28("abc"), abc & 0x0fffffffu);
    EXPECT_EQ(Hash::CRC28(BytesOf("abc")), abc & 0x0fffffffu);
    EXPECT_EQ(Hash::CRC20("abc"), abc & 0x000fffffu);
    EXPECT_EQ(Hash::CRC20(BytesOf("abc")), abc & 0x000fffffu);
}

TEST(Hash, TextsCountOneAsciiBytePerCharacter) {
    std::string many_accents;
    for (int i = 0; i < 600; ++i)
        many_accents += "\xc3\xa9";  // é, 600 times: past one scratch buffer
    struct Case {
        std::string text;
        std::string ascii;
    };
    // Text is hashed as if every UTF-16 unit outside ASCII were a question mark. The euro sign's
    // three bytes are one unit and give one mark, a character above U+FFFF gives two, and each
    // stray byte gives one.
    const std::vector<Case> cases = {
        {"caf\xc3\xa9", "caf?"},
        {"\xe2\x82\xac"
         "5",
         "?5"},  // a three-byte character
        {"a\xf0\x9f\x98\x80"
         "b",
         "a??b"},  // above U+FFFF: two UTF-16 units
        {"\xff"
         "x\x80",
         "?x?"},        // bytes that start no character
        {"\xc3", "?"},  // a character cut off
        {many_accents, std::string(600, '?')},
    };
    for (const Case& c : cases) {
        // The expected side goes through the byte overload, so the conversion under test takes
        // place only on the left.
        EXPECT_EQ(Hash::CRC32(c.text), Hash::CRC32(BytesOf(c.ascii))) << c.ascii;
    }
}

TEST(Hash, StreamsFromTheirPositionAndFiles) {
    std::istringstream stream("123456789");
    // Drops "12", so the hash has to start at the stream's current position and not rewind.
    stream.ignore(2);
    EXPECT_EQ(Hash::CRC32(stream), Hash::CRC32("3456789"));

    engine_test::TempDir dir;
    engine_test::WriteText(dir.Path() / "data", "123456789");
    EXPECT_EQ(Hash::CRC32File(dir.Path() / "data"), 0xcbf43926u);
    EXPECT_THROW(Hash::CRC32File(dir.Path() / "missing"), IOException);
    // /dev/zero never reaches an end, so reading it until end of file would hang; it has to be
    // refused with an exception.
    std::filesystem::create_symlink("/dev/zero", dir.Path() / "endless");
    EXPECT_THROW(Hash::CRC32File(dir.Path() / "endless"), IOException);
}

TEST(Hash, CheckFileCrc32LogsTheOutcome) {
    engine_test::TempDir dir;
    const std::filesystem::path file = dir.Path() / "data";
    engine_test::WriteText(file, "123456789");
    CapturedLog log;

    EXPECT_TRUE(Hash::CheckFileCRC32(file, 0xcbf43926u));
    EXPECT_FALSE(Hash::CheckFileCRC32(file, 7));
    // A missing file gives false here, while CRC32File throws for it.
    EXPECT_FALSE(Hash::CheckFileCRC32(dir.Path() / "missing", 7));

    // Whole lists are compared, so the missing file must add neither a debug nor an error entry.
    EXPECT_EQ(log.debugs, std::vector<std::string>{"File CRC32 OK: " + file.string()});
    // The message prints both values in decimal, the computed one first: 3421780262 is 0xcbf43926.
    EXPECT_EQ(log.errors,
              std::vector<std::string>{"File CRC32 error: " + file.string() + " 3421780262 VS 7"});
}

}  // namespace
}  // namespace game::config_test
