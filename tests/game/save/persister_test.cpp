/*
 * Runs Persister against real files in a temporary folder, from packing and encrypting a record to
 * decrypting and unpacking it again. A typical test saves a record made by MakeTestSave, changes
 * the file or its neighbours, then loads it and checks the result. Other checks concern the
 * folder: a finished save leaves the data file alone, a record that the writer rejects keeps the
 * old file, and a load without a data file turns to what interrupted saves left.
 */
#include "save/persister.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/save/save_test_support.h"
#include "save/aes.h"
#include "support/temp_dir.h"
#include "sync/msgpack_data_writer.h"

namespace game {
namespace {

using engine_test::TempDir;
using save_test::CreateTestRecord;
using save_test::FileBytes;
using save_test::FileNamesIn;
using save_test::GameLogCapture;
using save_test::kSecret;
using save_test::LoadTestSave;
using save_test::MakeTestSave;
using save_test::PackedOf;
using save_test::TestSave;

// The folder must exist already, since ofstream creates no parents. An existing file is cut to the
// new bytes, and the temporary stream closes at the end of the statement, so a load right after it
// sees the whole content.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file holding the given plain text, encrypted as the store does.
void WriteEncrypted(const std::filesystem::path& path, const std::vector<uint8_t>& plain) {
    MemoryStream cipher;
    AES::Encrypt(plain, cipher, kSecret);
    WriteBytes(path, cipher.ToArray());
}

class PersisterTest : public ::testing::Test {
protected:
    TempDir dir;
    // The saves folder is not created here, so the first save has to make it. dir stands above
    // file because the path is built from it.
    std::filesystem::path file = dir.Path() / "saves" / "game.dat";

    // Taking the record by value lets a test pass a temporary. The copy still shares the local and
    // remote games with its source, as those are shared pointers.
    PersistError Save(TestSave save, std::string_view secret = kSecret) {
        return Persister::SaveToFile(save, file, secret);
    }
};

TEST_F(PersisterTest, SavedRecordLoadsBackEqual) {
    // 12 % 5 gives two buffs, so the polymorphic list is not empty on the way back.
    TestSave saved = MakeTestSave(12);
    const PersistError result = Persister::SaveToFile(saved, file, kSecret);
    ASSERT_TRUE(result.IsOk()) << result;
    EXPECT_EQ(result.Bytes, static_cast<int64_t>(PackedOf(saved).size()));

    auto loaded = LoadTestSave(file);
    ASSERT_TRUE(loaded.result.IsOk()) << loaded.result;
    EXPECT_EQ(loaded.result.Bytes, result.Bytes);
    EXPECT_EQ(PackedOf(loaded.save), PackedOf(saved));
    EXPECT_EQ(loaded.save.local->buffs->size(), 2u);  // made by the factory
}

TEST_F(PersisterTest, ThirtyThreeByteRecordMakesA48ByteFile) {
    TestSave save;
    save.local->extId = "ext-0123456789ab";
    // The record packs to 33 bytes: 1 for the outer header, 24 for local (header 1, text 1 + 16,
    // player 3, and 1 each for items, level and buffs) and 8 for the empty remote. Encryption
    // fills whole 16-byte blocks, so 33 becomes 48.
    ASSERT_EQ(PackedOf(save).size(), 33u);
    ASSERT_EQ(Persister::SaveToFile(save, file, kSecret).Bytes, 33);
    EXPECT_EQ(std::filesystem::file_size(file), 48u);

    const auto loaded = LoadTestSave(file);
    EXPECT_EQ(loaded.result.Code, PersistCode::OK);
    EXPECT_EQ(loaded.result.Bytes, 33);
}

TEST_F(PersisterTest, SuccessfulSaveLeavesOnlyTheDataFile) {
    ASSERT_TRUE(Save(MakeTestSave(1)).IsOk());
    // What interrupted saves left: a partial temporary file and an old-style backup.
    WriteBytes(file.string() + ".~0.25", {1, 2, 3});
    WriteBytes(file.string() + ".~0.5.bak", {4, 5, 6});
    // A successful save clears leftovers of both kinds, not only its own temporary file.
    ASSERT_TRUE(Save(MakeTestSave(2)).IsOk());
    EXPECT_EQ(FileNamesIn(file.parent_path()), std::vector<std::string>{"game.dat"});
    EXPECT_EQ(LoadTestSave(file).save.local->level, 2);
}

TEST_F(PersisterTest, SaveAndLoadAreLogged) {
    GameLogCapture log;
    ASSERT_TRUE(Save(MakeTestSave(0)).IsOk());
    TestSave expected = MakeTestSave(0);
    const auto bytes = std::to_string(PackedOf(expected).size());
    EXPECT_TRUE(log.Contains("Saved to file: " + file.string() + ", OK, " + bytes + " bytes"));
    LoadTestSave(file);
    EXPECT_TRUE(log.Contains("Loading from file: " + file.string() + "(OK, " + bytes + " bytes)"));
}

TEST_F(PersisterTest, EmptySecretOnSaveTouchesNoFile) {
    // The secret is checked before anything is created, so even the saves folder stays missing.
    const PersistError result = Save(MakeTestSave(1), "");
    EXPECT_EQ(result.Code, PersistCode::NO_SECRET);
    EXPECT_EQ(result.Description, "secret is empty");
    EXPECT_EQ(result.ToString(), "NO_SECRET(secret is empty)");
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

TEST_F(PersisterTest, EmptySecretOnLoadOfAPresentFile) {
    ASSERT_TRUE(Save(MakeTestSave(1)).IsOk());
    const auto loaded = LoadTestSave(file, "");
    EXPECT_EQ(loaded.result.Code, PersistCode::NO_SECRET);
    EXPECT_EQ(loaded.result.Description, "Sekret is empty");
}

TEST_F(PersisterTest, MissingFileIsNoFileAndLogged) {
    GameLogCapture log;
    const auto loaded = LoadTestSave(file);
    EXPECT_EQ(loaded.result.Code, PersistCode::NO_FILE);
    EXPECT_EQ(loaded.result.Description, std::nullopt);
    EXPECT_EQ(loaded.result.Bytes, 0);
    EXPECT_TRUE(log.Contains("Loading from file: " + file.string() + "(NO_FILE)"));
}

// Writes one element fewer than it declares.
struct ShortRecord : save_test::TestPlayer {
    // The inherited syncFields still writes two values, id and name, so a declared count of three
    // leaves one place unfilled.
    int32_t getFieldsCount() const override { return 3; }
};

TEST_F(PersisterTest, WriterErrorIsDataErrAndLeavesTheOldFile) {
    ASSERT_TRUE(Save(MakeTestSave(3)).IsOk());
    const auto before = FileBytes(file);
    ShortRecord broken;
    const PersistError result = Persister::SaveToFile(broken, file, kSecret);
    EXPECT_EQ(result.Code, PersistCode::DATA_ERR);
    EXPECT_EQ(result.Description, "Data write error: HAS_LEFT_SPACE");
    // The bytes are compared as well as the folder listing, because a replaced game.dat would
    // still pass the listing.
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(FileNamesIn(file.parent_path()), std::vector<std::string>{"game.dat"});
}

TEST_F(PersisterTest, WrongSecretIsNeverOk) {
    ASSERT_TRUE(Save(MakeTestSave(20)).IsOk());
    for (const char* secret : {"device-secreT", "another device", "x", "device-secret "}) {
        SCOPED_TRACE(secret);
        const PersistCode code = LoadTestSave(file, secret).result.Code;
        // Either code will do: a wrong secret decrypts to garbage, and the garbage decides whether
        // decryption or the record reader notices it first.
        EXPECT_TRUE(code == PersistCode::DATA_ERR || code == PersistCode::IO_ERR) << PersistCodeName(code);
    }
}

TEST_F(PersisterTest, DamagedFilesFailWithoutThrowing) {
    ASSERT_TRUE(Save(MakeTestSave(4)).IsOk());
    const auto good = FileBytes(file);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        PersistCode code;
    };
    // Cutting 16 bytes leaves whole cipher blocks, so the size is acceptable and the shortened
    // content fails as DATA_ERR. Cutting one byte leaves a size that is no multiple of 16, which
    // is reported as IO_ERR.
    std::vector<uint8_t> cut_block(good.begin(), good.end() - 16);
    std::vector<uint8_t> odd_size(good.begin(), good.end() - 1);
    const Case cases[] = {
        {"empty", {}, PersistCode::DATA_ERR},
        {"last block cut", cut_block, PersistCode::DATA_ERR},
        {"not whole blocks", odd_size, PersistCode::IO_ERR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, c.bytes);
        const auto loaded = LoadTestSave(file);
        EXPECT_EQ(loaded.result.Code, c.code) << loaded.result;
        EXPECT_EQ(loaded.result.Bytes, 0);
    }
}

TEST_F(PersisterTest, ReadFailureTextsNameTheCause) {
    ASSERT_TRUE(Save(MakeTestSave(1)).IsOk());
    TestSave no_factory;
    // The saved record holds one buff (1 % 5), which the reader cannot create with a null factory.
    auto result = Persister::LoadFromFile(no_factory, file, kSecret, nullptr);
    EXPECT_EQ(result.Code, PersistCode::DATA_ERR);
    EXPECT_EQ(result.Description, "MsgPackDataReader read error: GENERIC");

    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // exists, but cannot be read as a file
    GameLogCapture log;
    result = LoadTestSave(file).result;
    EXPECT_EQ(result.Code, PersistCode::IO_ERR);
    EXPECT_EQ(result.Description, "Can't open file for read: " + file.string() + ": Is a directory");
    EXPECT_TRUE(log.Contains("IO read error: Can't open file for read: " + file.string()));
}

TEST_F(PersisterTest, UnknownClassInTheDataIsDataErr) {
    TestSave save = MakeTestSave(1);
    save.local->buffs->push_back(std::make_shared<save_test::TestBuff>());
    ASSERT_TRUE(Persister::SaveToFile(save, file, kSecret).IsOk());
    TestSave loaded;
    // Here a factory exists but knows no class, which the reader reports apart from the GENERIC
    // error of a null factory.
    const auto result = Persister::LoadFromFile(
        loaded, file, kSecret, [](uint32_t) -> std::shared_ptr<IMetaStruct> { return nullptr; });
    EXPECT_EQ(result.Code, PersistCode::DATA_ERR);
    EXPECT_EQ(result.Description, "MsgPackDataReader read error: TYPE_DONT_MATCH");
}

// A list header that claims 2^32 - 1 elements in a file of 48 bytes.
TEST_F(PersisterTest, HugeListClaimIsDataErr) {
    std::filesystem::create_directories(file.parent_path());
    struct Case {
        const char* name;
        std::vector<uint8_t> plain;
    };
    const Case cases[] = {
        // [[ "", [0, ""], items: array32 of 4294967295 ...
        {"items", sync_test::Bytes({0x92, 0x95, 0xa0, 0x92, 0x00, 0xa0, 0xdd, 0xff, 0xff, 0xff, 0xff, 0x92})},
        // ... buffs: array32 of 4294967295 polymorphic elements
        {"buffs", sync_test::Bytes({0x92, 0x95, 0xa0, 0x92, 0x00, 0xa0, 0x90, 0x00, 0xdd, 0xff, 0xff, 0xff, 0xff})},
        // the top record itself claims 2^32 - 1 fields
        {"record", sync_test::Bytes({0xdd, 0xff, 0xff, 0xff, 0xff, 0x95})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteEncrypted(file, c.plain);
        const auto loaded = LoadTestSave(file);
        EXPECT_EQ(loaded.result.Code, PersistCode::DATA_ERR) << loaded.result;
        // Room reserved from the claimed count would be for 4294967295 elements. The small limit
        // shows that capacity follows the elements really read.
        EXPECT_LE(loaded.save.local->items->capacity(), 64u);
        EXPECT_LE(loaded.save.local->buffs->capacity(), 64u);
    }
}

TEST_F(PersisterTest, MissingDataFileFallsBackToWhatAnInterruptedSaveLeft) {
    const std::string base = file.string();
    struct Leftover {
        std::string suffix;
        int level;  // -1: damaged content
    };
    struct Case {
        const char* name;
        std::vector<Leftover> leftovers;  // oldest first
        PersistCode code;
        int level;
    };
    // Leftovers are tried from the newest to the oldest until one loads: when the newest is
    // damaged, the level 6 comes from the backup. If none loads, the code is NO_FILE, as if the
    // folder were empty. The names in the last case lack the ".~" directly after game.dat, so they
    // are passed over.
    const Case cases[] = {
        {"complete temporary file", {{".~0.75", 5}}, PersistCode::OK, 5},
        {"backup of an old swap", {{".~0.5.bak", 6}}, PersistCode::OK, 6},
        {"swap stopped after the backup", {{".~0.5.bak", 6}, {".~0.5", 7}}, PersistCode::OK, 7},
        {"newest leftover damaged", {{".~0.5.bak", 6}, {".~0.5", -1}}, PersistCode::OK, 6},
        {"only damaged leftovers", {{".~0.1", -1}}, PersistCode::NO_FILE, 0},
        {"unrelated names", {{".old", 8}, {"~0.5", 8}}, PersistCode::NO_FILE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        // Write times are set by hand, as files written in quick succession may share a stamp. The
        // first leftover is dated one hour back and the next 59 minutes back, so in the third case
        // the temporary file with level 7 is newer than the backup with level 6.
        auto stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& leftover : c.leftovers) {
            const std::filesystem::path path = base + leftover.suffix;
            if (leftover.level < 0) {
                // 32 bytes make two whole blocks, so this file fails by its content and not by its
                // size.
                WriteBytes(path, std::vector<uint8_t>(32, 0x5a));
            } else {
                TestSave save = MakeTestSave(leftover.level);
                ASSERT_TRUE(Persister::DoSaveToFile(save, path, base + ".~tmp", kSecret).IsOk());
            }
            std::filesystem::last_write_time(path, stamp);
            stamp += std::chrono::minutes(1);
        }
        const auto loaded = LoadTestSave(file);
        EXPECT_EQ(loaded.result.Code, c.code) << loaded.result;
        if (c.code == PersistCode::OK) {
            EXPECT_EQ(loaded.save.local->level, c.level);
        }
    }
}

TEST_F(PersisterTest, FailedWriteRemovesItsTemporaryFile) {
    ASSERT_TRUE(Save(MakeTestSave(2)).IsOk());
    // The rename fails: the data file's place is a non-empty folder.
    const std::filesystem::path blocked = dir.Path() / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    TestSave save = MakeTestSave(3);
    const std::filesystem::path tmp = dir.Path() / "blocked.~0.5";
    const PersistError result = Persister::DoSaveToFile(save, blocked, tmp, kSecret);
    EXPECT_EQ(result.Code, PersistCode::IO_ERR);
    // rfind with position 0 can match only at the start, so this tests the prefix; the rest of the
    // text is left open.
    EXPECT_EQ(result.Description->rfind("IO write error: ", 0), 0u) << *result.Description;
    EXPECT_FALSE(std::filesystem::exists(tmp));
}

TEST_F(PersisterTest, SaveCreatesMissingFoldersAndLeavesOnlyTheDataFile) {
    TestSave save = MakeTestSave(1);
    const auto nested = dir.Path() / "a" / "b" / "game.dat";
    ASSERT_TRUE(Persister::SaveToFile(save, nested, kSecret).IsOk());
    EXPECT_EQ(FileNamesIn(nested.parent_path()), std::vector<std::string>{"game.dat"});
}

}  // namespace
}  // namespace game
