/*
 * Runs GameData against real save files in a temporary folder, with RecordingPersistent objects in
 * place of the live game state. The usual path is to register a structure, call
 * TryLoadOrCreateNew, which hands the structure a DataGame, and then call SaveLocal, which
 * collects the structure's fields into the local record and writes the file. Results are read back
 * through a second GameData, through LoadFile, or by decrypting the file directly. Registration
 * has to come before saving, because a save with nothing registered is skipped and still reports
 * success.
 */
#include "save/game_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/save/game_data_fixture.h"
#include "save/aes.h"
#include "save/device_digest.h"
#include "sync/byte_buffer.h"
#include "sync/msgpack_data_writer.h"
#include "util/game_exception.h"
#include "util/text.h"

namespace game {
namespace {

using save_test::FileBytes;
using save_test::FileNamesIn;
using save_test::GameDataTest;
using save_test::GameLogCapture;
using save_test::PackedOf;
using save_test::RecordingPersistent;

// A record with every field away from its default and lists of more than one element.
DataGame FullRecord() {
    // The external id and the player stay at their defaults here. RecordingPersistent does not
    // copy those fields when saving, so a round trip can be compared with this record as a whole.
    DataGame game;
    game.inventory.purchased->push_back(DataItem{});
    game.inventory.purchased->back().amount = 5;
    game.inventory.purchased->back().protoId = 166039439;
    game.inventory.purchased->push_back(DataItem{});
    game.inventory.purchased->back().amount = 1;
    game.inventory.purchased->back().protoId = 42;
    // The equipped list repeats the first purchased item, while the purchased list has two
    // different ones, so swapped lists would show.
    game.inventory.equipped->push_back(game.inventory.purchased->front());
    game.progress.completed = 12;
    game.progress.position = 3;
    // The numbers are deliberately out of order: a save or load that sorted them would give a
    // different packed record.
    game.progress.sequence->assign({30, 10, 20});
    game.progress.levelReward.itemId = 9;
    // 0.75 has an exact binary form, so no rounding can disturb the comparison of packed bytes.
    game.progress.levelReward.progress = 0.75f;
    game.timeRewards.offline.lastEntryTime = "12/23/2026 06:30:00";
    game.timeRewards.daily.nextRewardTime = "12/24/2026 00:00:00";
    game.timeRewards.daily.lastEntryTime = "12/23/2026 06:29:00";
    game.timeRewards.daily.dayIndex = 4;
    game.buffs.buffs->push_back(DataBuff{});
    game.buffs.buffs->back().type = EnumBuffType::BUFF3;
    game.buffs.buffs->back().level = 2;
    game.buffs.buffs->push_back(DataBuff{});
    game.buffs.buffs->back().level = 1;
    return game;
}

// A save file as another program (an older game, or another device) left it.
void WriteSave(const std::filesystem::path& path, DataGame local, std::string_view secret) {
    // Only the local record is filled in; the remote one keeps its defaults. The secret is a
    // parameter so that a test can write a file this device cannot read.
    DataSave save;
    save.local = std::move(local);
    ASSERT_TRUE(Persister::SaveToFile(save, path, secret).IsOk());
}

TEST_F(GameDataTest, SecretIsTheDeviceIdReversed) {
    // The path given here lies under "saves", while the default file lies in the configured data
    // folder, so the checks below can tell the two apart.
    GameData data(file, "1.2");
    const std::string id = engine::Application::DeviceUniqueIdentifier();
    EXPECT_EQ(data.AesSecret(), Reverse(id));
    // An id that reads the same in both directions would pass the check above without being
    // reversed; this line rules that out.
    EXPECT_NE(data.AesSecret(), id);
    EXPECT_EQ(data.DataFile(), file);
    EXPECT_EQ(data.ClientVersion(), "1.2");
    EXPECT_EQ(GameData::DefaultDataFile(), dir.Path() / "data" / "game.dat");
}

TEST_F(GameDataTest, FirstStartIsANewGameWithDefaultsForEveryStructure) {
    GameData data(file, "1");
    RecordingPersistent first;
    RecordingPersistent second;
    IPersistent* structures[] = {&first, &second};
    data.RegisterPersistentStructures(structures);

    const LoadOrCreateResult result = data.TryLoadOrCreateNew();

    EXPECT_EQ(result.Status, LoadOrCreateStatus::NEW);
    // The status says that a new game was started, and the error beside it keeps the reason, here
    // a file that does not exist.
    EXPECT_EQ(result.PersistError.Code, PersistCode::NO_FILE);
    // Each registered structure must be loaded exactly once, and with the same initial record, not
    // just the first one in the array.
    for (const RecordingPersistent* structure : {&first, &second}) {
        ASSERT_EQ(structure->loaded.size(), 1u);
        EXPECT_EQ(PackedOf(structure->loaded[0]), PackedOf(GameData::CreateInitial()));
    }
    EXPECT_EQ(PackedOf(data.LastSave().remote), PackedOf(data.LastSave().local));
    EXPECT_FALSE(data.IsAttachedToServer());
    EXPECT_FALSE(data.IsRemoteStateSynced());
    // Starting a new game happens in memory alone; the file first appears with a save.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(GameDataTest, SavedFileHoldsTheRecordsAsNestedArrays) {
    GameData data(file, "1");
    RecordingPersistent inventory;
    DataItem item;
    item.amount = 5;
    item.protoId = 166039439;
    inventory.written.inventory.purchased->push_back(item);
    data.RegisterPersistentStructure(&inventory);
    data.TryLoadOrCreateNew();

    const PersistError result = data.SaveLocal();
    ASSERT_TRUE(result.IsOk()) << result;

    // [local, remote]; local = ["", [0, ""], [[[5, 166039439]], []], [0, 0, [], [0, 0]],
    // [[""], ["", "", 0]], [[]]]; remote the same with no items.
    ByteBuffer expected;
    MsgPackDataWriter w(expected);
    w.BeginContainer(2);
    // The first pass describes the local record and the second the remote one. SaveLocal leaves
    // the remote record as it was, so the item appears only in the first.
    for (const bool with_item : {true, false}) {
        w.BeginContainer(6);
        w.WriteString("");
        w.BeginContainer(2), w.WriteU32(0), w.WriteString(""), w.EndContainer();
        w.BeginContainer(2);
        w.BeginContainer(with_item ? 1 : 0);
        // The comma operators join the four calls into one statement, so the if governs the whole
        // item and not just its BeginContainer.
        if (with_item) w.BeginContainer(2), w.WriteU32(5), w.WriteU32(166039439), w.EndContainer();
        w.EndContainer();
        w.BeginContainer(0), w.EndContainer();
        w.EndContainer();
        w.BeginContainer(4), w.WriteU32(0), w.WriteU32(0), w.BeginContainer(0), w.EndContainer();
        // The first EndContainer closes the reward pair, the second the four-element progress
        // container opened on the line above. Each BeginContainer needs its own end, or the
        // nesting of everything after it shifts.
        w.BeginContainer(2), w.WriteU32(0), w.WriteFloat(0), w.EndContainer(), w.EndContainer();
        w.BeginContainer(2);
        w.BeginContainer(1), w.WriteString(""), w.EndContainer();
        w.BeginContainer(3), w.WriteString(""), w.WriteString(""), w.WriteU32(0), w.EndContainer();
        w.EndContainer();
        w.BeginContainer(1), w.BeginContainer(0), w.EndContainer(), w.EndContainer();
        w.EndContainer();
    }
    w.EndContainer();

    MemoryStream plain;
    AES::Decrypt(FileBytes(file), plain, data.AesSecret());
    const std::vector<uint8_t> content = plain.ToArray();
    // The decrypted text still carries the cipher's zero fill, up to 15 bytes, so it may be longer
    // than the record. Only the leading part is compared.
    ASSERT_GE(content.size(), expected.size());
    EXPECT_EQ(
        std::vector<uint8_t>(content.begin(), content.begin() + static_cast<long>(expected.size())),
        expected.ToVector());
    // The reported size is that of the packed record before the fill, not the size of the file.
    EXPECT_EQ(result.Bytes, static_cast<int64_t>(expected.size()));
}

TEST_F(GameDataTest, SavedRecordLoadsBackWithEveryFieldAndListOrder) {
    {
        // The inner scope ends the first GameData before the second is created, so the record can
        // reach the target only by way of the file.
        GameData data(file, "1");
        RecordingPersistent source;
        source.written = FullRecord();
        data.RegisterPersistentStructure(&source);
        data.TryLoadOrCreateNew();
        ASSERT_TRUE(data.SaveLocal().IsOk());
    }
    GameData data(file, "1");
    RecordingPersistent target;
    data.RegisterPersistentStructure(&target);

    const LoadOrCreateResult result = data.TryLoadOrCreateNew();

    EXPECT_EQ(result.Status, LoadOrCreateStatus::LOAD);
    EXPECT_TRUE(result.PersistError.IsOk());
    // One load is expected: the saving object had its own structure, and the target was registered
    // only with the second GameData.
    ASSERT_EQ(target.loaded.size(), 1u);
    EXPECT_EQ(PackedOf(target.loaded[0]), PackedOf(FullRecord()));
}

TEST_F(GameDataTest, IdentityOfTheLoadedRecordSurvivesEverySave) {
    DataGame stored;
    stored.extId = "ext-9";
    stored.player.id = 7;
    stored.player.name = "Bob";
    WriteSave(file, stored, GameData::DeviceSecret());

    GameData data(file, "1");
    RecordingPersistent structure;
    data.RegisterPersistentStructure(&structure);
    ASSERT_EQ(data.TryLoadOrCreateNew().Status, LoadOrCreateStatus::LOAD);
    EXPECT_EQ(data.ExtID(), "ext-9");
    EXPECT_EQ(data.PlayerID(), 7u);
    EXPECT_TRUE(data.IsAttachedToServer());

    // Saving repeatedly shows that the identity is carried from one save to the next and is not
    // lost after the first. The structure never writes it, so it has to come from GameData itself.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(data.SaveLocal().IsOk());

    DataSave saved;
    ASSERT_TRUE(LoadFile(saved, file).IsOk());
    EXPECT_EQ(saved.local.extId, "ext-9");
    EXPECT_EQ(saved.local.player.id, 7u);
    // Of the player only the id is carried over. The stored name "Bob" does not reach the newly
    // saved record.
    EXPECT_EQ(saved.local.player.name, "");
}

TEST_F(GameDataTest, SavesWaitForEveryForbidToBeAllowedAndForARegisteredStructure) {
    GameData data(file, "1");
    data.TryLoadOrCreateNew();
    EXPECT_FALSE(data.CanSave());
    // A skipped save is no error. The result is OK with 0 bytes, which is how a caller can tell it
    // from a save that wrote something.
    EXPECT_EQ(data.SaveLocal(), PersistError::Ok(0).Code);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing registered yet";

    RecordingPersistent structure;
    data.RegisterPersistentStructure(&structure);
    // Forbids are counted. With this call absorbed the count goes 0, 1, 2, 1, and the save below
    // is still blocked. If it went to -1 instead, the count would be back at 0 by then and the
    // file would be written.
    data.AllowSaves();  // absorbed at 0
    data.ForbidSaves();
    data.ForbidSaves();
    data.AllowSaves();
    const PersistError skipped = data.SaveLocal();
    EXPECT_TRUE(skipped.IsOk());
    EXPECT_EQ(skipped.Bytes, 0);
    EXPECT_FALSE(skipped.Description);
    EXPECT_FALSE(std::filesystem::exists(file));

    // This second allow matches the second forbid and brings the count to 0, so the next save goes
    // through.
    data.AllowSaves();
    EXPECT_GT(data.SaveLocal().Bytes, 0);
    EXPECT_TRUE(std::filesystem::exists(file));

    data.ForbidSaves();
    // Lifts every outstanding forbid at once, without a matching AllowSaves for each.
    data.ResetForbidSaves();
    EXPECT_TRUE(data.CanSave());
}

TEST_F(GameDataTest, RegisteringNullIsRefused) {
    GameData data(file, "1");
    EXPECT_THROW(data.RegisterPersistentStructure(nullptr), GameException);
}

TEST_F(GameDataTest, LoadChangesNothingUnlessTheFileReads) {
    GameData data(file, "1");
    RecordingPersistent structure;
    data.RegisterPersistentStructure(&structure);
    // With no file present, Load hands nothing to the structures, whereas TryLoadOrCreateNew would
    // give them an initial record.
    data.Load();
    EXPECT_TRUE(structure.loaded.empty());

    DataGame stored;
    stored.extId = "ext-1";
    WriteSave(file, stored, GameData::DeviceSecret());
    data.Load();
    ASSERT_EQ(structure.loaded.size(), 1u);
    EXPECT_EQ(data.ExtID(), "ext-1");
}

// A save that cannot be read starts a new game, and the new game's first save keeps the
// old file under another name instead of replacing it.
TEST_F(GameDataTest, UnreadableFileIsKeptAsideBeforeTheFirstSave) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> write;
    } cases[] = {
        {"another device's save",
         [](const std::filesystem::path& path) {
             // The file itself is well formed, but it was encrypted under another secret, so
             // decrypting it with this device's secret gives no usable record.
             WriteSave(path, FullRecord(), "another-device");
         }},
        {"damaged bytes",
         [](const std::filesystem::path& path) {
             std::filesystem::create_directories(path.parent_path());
             // The text is 17 bytes long, not a multiple of the 16-byte cipher block, so it cannot
             // be the output of the cipher at all.
             engine_test::WriteText(path, "not a save at all");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, its kept file included; otherwise the count of two
        // names below would be wrong.
        std::filesystem::remove_all(file.parent_path());
        c.write(file);
        const std::vector<uint8_t> original = FileBytes(file);

        GameData data(file, "1");
        RecordingPersistent structure;
        structure.written = FullRecord();
        data.RegisterPersistentStructure(&structure);
        const LoadOrCreateResult result = data.TryLoadOrCreateNew();
        EXPECT_EQ(result.Status, LoadOrCreateStatus::NEW);
        // The two cases are unreadable for different reasons, so either code is accepted. NO_FILE
        // is not, since a file is there.
        EXPECT_TRUE(result.PersistError.Code == PersistCode::DATA_ERR ||
                    result.PersistError.Code == PersistCode::IO_ERR)
            << result.PersistError;
        EXPECT_EQ(FileBytes(file), original) << "loading alone changes nothing";

        // Capturing starts after the load and before the first save, because the message about the
        // kept file is expected from the save.
        GameLogCapture log;
        ASSERT_TRUE(data.SaveLocal().IsOk());
        // The second save finds a readable file written by the first, so it must replace that file
        // and not set another one aside. That is why exactly two names remain.
        ASSERT_TRUE(data.SaveLocal().IsOk());

        const std::vector<std::string> names = FileNamesIn(file.parent_path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], "game.dat");
        EXPECT_TRUE(names[1].starts_with("game.dat.unreadable-")) << names[1];
        // The kept file must match the original byte for byte, so it can still be read later with
        // the right secret.
        EXPECT_EQ(FileBytes(file.parent_path() / names[1]), original);
        EXPECT_TRUE(log.Contains("it was kept as " + (file.parent_path() / names[1]).string()));
        DataSave saved;
        EXPECT_TRUE(LoadFile(saved, file).IsOk());
    }
}

TEST_F(GameDataTest, ResetProgressWritesANewGameAndStopsFurtherSaves) {
    for (const bool preserve_identity : {false, true}) {
        SCOPED_TRACE(preserve_identity);
        DataGame stored = FullRecord();
        stored.extId = "ext-5";
        stored.player.id = 11;
        WriteSave(file, stored, GameData::DeviceSecret());
        GameData data(file, "1");
        RecordingPersistent structure;
        structure.written = FullRecord();
        data.RegisterPersistentStructure(&structure);
        data.TryLoadOrCreateNew();
        // Stores the four last-save keys, so the check after the reset can tell whether they were
        // erased or left alone.
        data.RememberSuccessfulSave();

        GameLogCapture log;
        EXPECT_TRUE(data.ResetProgress(preserve_identity).IsOk());

        EXPECT_TRUE(log.Contains("Progress was reset"));
        DataGame expected = GameData::CreateInitial();
        // Preserving the identity keeps the external id and the player id and nothing else; items,
        // progress, rewards and buffs return to their initial values in both passes.
        if (preserve_identity) {
            expected.extId = "ext-5";
            expected.player.id = 11;
        }
        DataSave saved;
        ASSERT_TRUE(LoadFile(saved, file).IsOk());
        EXPECT_EQ(PackedOf(saved.local), PackedOf(expected));
        // The remote record is reset in both passes, even when the local one keeps its identity.
        EXPECT_EQ(PackedOf(saved.remote), PackedOf(GameData::CreateInitial()));
        for (std::string_view key : {GameData::kLastSaveExtId, GameData::kLastSaveFile,
                                     GameData::kLastSaveDeviceId, GameData::kLastSaveAppVersion}) {
            // The remembered save follows the identity: its keys stay when the identity is
            // preserved and are removed when it is not.
            EXPECT_EQ(engine::PlayerPrefs::HasKey(std::string(key)), preserve_identity) << key;
        }

        const std::vector<uint8_t> reset_file = FileBytes(file);
        // The structure still holds the full old record after the reset. Saves therefore stay
        // forbidden on this GameData, and SaveLocal returns OK without touching the file.
        EXPECT_FALSE(data.CanSave());
        EXPECT_TRUE(data.SaveLocal().IsOk());
        EXPECT_EQ(FileBytes(file), reset_file) << "the old live state must not overwrite the reset";
        data.ResetLastSuccessfulSave();
    }
}

TEST_F(GameDataTest, SuccessfulSaveIsRememberedWithADigestOfTheDeviceId) {
    DataGame stored;
    stored.extId = "ext-3";
    WriteSave(file, stored, GameData::DeviceSecret());
    GameData data(file, "2.0.1");
    data.TryLoadOrCreateNew();
    // Loading a record that has an external id does not count as a successful save; the id is
    // remembered only by the explicit call below.
    EXPECT_EQ(data.GetLastSuccessfulSaveExtId(), "");

    data.RememberSuccessfulSave();

    const std::string id = engine::Application::DeviceUniqueIdentifier();
    EXPECT_EQ(data.GetLastSuccessfulSaveExtId(), "ext-3");
    // The key names are written out here and not taken from the GameData constants, so renaming a
    // stored key, which would orphan values already saved, fails the test.
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_save_file"), file.string());
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_save_app_version"), "2.0.1");
    const std::string stored_id = engine::PlayerPrefs::GetString("last_save_device_id");
    EXPECT_EQ(stored_id, Sha256Hex(id));
    EXPECT_EQ(stored_id.find(id), std::string::npos);
    // The secret is the id reversed, so storing it would give away the id and the key of the save
    // file. Neither form may appear in the preferences.
    EXPECT_EQ(stored_id.find(data.AesSecret()), std::string::npos);

    data.ResetLastSuccessfulSave();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("last_save_ext_id"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("last_save_device_id"));
}

TEST(Sha256HexTest, KnownDigest) {
    // Published SHA-256 test values, which also fix the text form: 64 lowercase hexadecimal digits
    // without separators.
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace game
