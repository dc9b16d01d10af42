/*
 * Checks the report that GameData collects about the state of saving: the folder, the stored facts
 * of the last save and the given error. The first test compares the whole text, the second runs a
 * table for the overall verdict. Both prepare the folder and PlayerPrefs, then build GameData and
 * pass the error in by hand.
 */
#include "save/save_diagnostics.h"

#include <gtest/gtest.h>

#include <string>

#include "game/save/game_data_fixture.h"
#include "save/device_digest.h"

namespace game {
namespace {

using save_test::FileNamesIn;
using save_test::GameDataTest;

TEST_F(GameDataTest, DiagnosticsReportTheLastSaveTheFolderAndTheError) {
    // Only the folder is made, not game.dat, which is why the report says "exists: False".
    std::filesystem::create_directories(file.parent_path());
    engine::PlayerPrefs::SetString("last_save_app_version", "0.9");
    engine::PlayerPrefs::SetString("last_save_file", "/old/game.dat");
    engine::PlayerPrefs::SetString("last_save_device_id", "stored-digest");
    GameData data(file, "1");

    const SaveDiagnostics diagnostics = data.CollectSaveDiagnostics(
        PersistError::Fail(PersistCode::IO_ERR, "IO write error: boom"));

    EXPECT_EQ(diagnostics.SaveDir, file.parent_path().string());
    EXPECT_TRUE(diagnostics.IsDirWritable);
    EXPECT_FALSE(diagnostics.IsOk()) << "a game that saved before failed now";
    EXPECT_EQ(diagnostics.ToString(),
              "last version: 0.9, file: " + file.string() +
                  ", exists: False, dir writable: True, last file: /old/game.dat, "
                  "persist.error: IO_ERR(IO write error: boom), device ids: stored-digest vs " +
                  Sha256Hex(engine::Application::DeviceUniqueIdentifier()) + ".");
    EXPECT_EQ(FileNamesIn(file.parent_path()).size(), 0u) << "the writability probe is gone";
}

TEST_F(GameDataTest, DiagnosticsAreOkWhenTheFolderIsWritableAndNoRecordedSaveFailed) {
    // The verdict needs a writable folder, and once last_save_file is recorded it also needs the
    // code OK. So NO_FILE is fine on a first start, while DATA_ERR after an earlier save is not.
    const struct {
        const char* name;
        bool folder_exists;
        bool saved_before;
        PersistCode code;
        bool ok;
    } cases[] = {
        {"first start without a file", true, false, PersistCode::NO_FILE, true},
        {"saved before, fine now", true, true, PersistCode::OK, true},
        {"saved before, failing now", true, true, PersistCode::DATA_ERR, false},
        {"folder missing", false, false, PersistCode::OK, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file.parent_path());
        if (c.folder_exists) std::filesystem::create_directories(file.parent_path());
        // PlayerPrefs outlive the loop step, so without clearing them the file name stored by one
        // case would count as an earlier save in the next.
        engine::PlayerPrefs::DeleteAll();
        if (c.saved_before) engine::PlayerPrefs::SetString("last_save_file", file.string());
        GameData data(file, "1");
        const SaveDiagnostics diagnostics = data.CollectSaveDiagnostics(PersistError::Fail(c.code));
        EXPECT_EQ(diagnostics.IsDirWritable, c.folder_exists);
        EXPECT_EQ(diagnostics.IsOk(), c.ok);
    }
}

}  // namespace
}  // namespace game
