/*
 * Checks that a replay written as JSON reads back equal, that a text damaged in one place is
 * refused with a fitting reason, and that loading from disk refuses bad paths and names the file
 * in its message. All tests start from the one sample replay built by OneOfEach. The damage cases
 * search that sample's JSON for exact fragments, so a changed sample value or a changed layout of
 * the written text needs matching changes in the table.
 */
#include "startup/replay_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

using engine::InputEvent;
using engine::InputEventKind;
using game::FocusChange;
using game::ParseReplayJson;
using game::Replay;
using game::ReplayError;

// The parser is handed the version it should accept, and a replay recorded under another one is
// refused.
constexpr const char* kVersion = "1.2.3";

// Several values sit where a careless format would lose them: the seed exceeds the signed 32-bit
// maximum of 2147483647, the touch id needs more than 32 bits, and 1/30 has no exact binary form,
// so it must be written with enough digits to compare equal. The last focus change falls on frame
// 40, equal to the frame count, which is the latest frame still accepted.
Replay OneOfEach() {
    Replay replay;
    replay.version = kVersion;
    replay.seed = 4000000000u;
    replay.frameTime = 1.0 / 30.0;
    replay.width = 720;
    replay.height = 1560;
    replay.startLevel = 5;
    replay.bot = game::BotProfile::Novice;
    replay.levels = 3;
    replay.frames = 40;
    replay.inputs = {
        {0, InputEvent{InputEventKind::ScreenSize, 720, 1560}},
        {1, InputEvent{InputEventKind::PointerMove, 0, 0, {0.1f, 1559.5f}}},
        {1, InputEvent{InputEventKind::ButtonPress, 2}},
        {2, InputEvent{InputEventKind::ButtonRelease, 2}},
        {3, InputEvent{InputEventKind::KeyPress, 5}},
        {4, InputEvent{InputEventKind::KeyRelease, 5}},
        {5, InputEvent{InputEventKind::TouchDown, 0, 1234567890123, {3, 4}}},
        {6, InputEvent{InputEventKind::TouchMove, 0, 1234567890123, {5, 6}}},
        {7, InputEvent{InputEventKind::TouchUp, 0, 1234567890123, {5, 6}}},
        {8, InputEvent{InputEventKind::TouchCancel, 0, 9}},
        {9, InputEvent{InputEventKind::GamepadPress, 6}},
        {10, InputEvent{InputEventKind::GamepadRelease, 6}},
        {11, InputEvent{InputEventKind::GamepadAxis, 1, 0, {-0.333f, 0}}},
        {12, InputEvent{InputEventKind::GamepadGone}},
        {20, FocusChange{false}},
        {40, FocusChange{true}},
    };
    return replay;
}

TEST(ReplayFile, EveryKindOfInputSurvivesTheFile) {
    const Replay replay = OneOfEach();
    EXPECT_EQ(ParseReplayJson(game::WriteReplayJson(replay), kVersion), replay);
}

// The file with `from` replaced by `to` is refused with a message holding `says`.
struct Damage {
    // Only the first occurrence is replaced, so the fragment must be specific enough to hit the
    // intended place.
    std::string from;
    std::string to;
    std::string says;
};

TEST(ReplayFile, ADamagedFileIsRefusedWithItsReason) {
    const std::string good = game::WriteReplayJson(OneOfEach());
    for (const Damage& damage : {
             // The replacement also drops the closing quote, which breaks the JSON itself and not
             // just a key.
             Damage{"\"inputs\"", "\"inputz", "not JSON"},
             Damage{"triform-replay", "something-else", "no Triform replay"},
             Damage{"\"format_version\":1", "\"format_version\":2", "format this version"},
             Damage{"\"version\":\"1.2.3\"", "\"version\":\"1.2.2\"", "recorded by Triform 1.2.2"},
             Damage{"\"seed\":4000000000", "\"seed\":-1", "\"seed\" is out of range"},
             Damage{"\"frames\":40", "\"framez\":40", "\"frames\" is missing"},
             Damage{"\"frame_time\":", "\"frame_time\":0,\"x\":", "frame_time"},
             Damage{"\"bot\":\"novice\"", "\"bot\":\"wizard\"", "names no bot"},
             Damage{"\"width\":720", "\"width\":0", "screen size"},
             Damage{"[1,\"press\",2]", "[1,\"press\",7]", "not a mouse button"},
             Damage{"[1,\"press\",2]", "[1,\"press\"]", "wrong number of fields"},
             Damage{"[1,\"press\",2]", "[1,\"wiggle\",2]", "unknown kind \"wiggle\""},
             Damage{"[1,\"press\",2]", "[1,\"press\",\"2\"]", "not a whole number"},
             Damage{"[2,\"release\",2]", "[0,\"release\",2]", "out of order"},
             Damage{"[40,\"focus\",true]", "[41,\"focus\",true]", "after the run's last frame"},
             Damage{"[40,\"focus\",true]", "[40,\"focus\",1]", "true or false"},
         }) {
        std::string text = good;
        const size_t at = text.find(damage.from);
        // A fragment that is no longer in the text fails here with its name; otherwise replace
        // would throw on the position npos.
        ASSERT_NE(at, std::string::npos) << damage.from;
        text.replace(at, damage.from.size(), damage.to);
        try {
            ParseReplayJson(text, kVersion);
            ADD_FAILURE() << "accepted with " << damage.to;
        } catch (const ReplayError& error) {
            EXPECT_NE(std::string(error.what()).find(damage.says), std::string::npos)
                << damage.to << " said: " << error.what();
        }
    }
}

TEST(ReplayFile, LoadingNamesTheFileAndRefusesWhatIsNoFile) {
    engine_test::TempDir folder;
    const auto path = folder.Path() / "run.json";
    game::SaveReplay(OneOfEach(), path);
    EXPECT_EQ(game::LoadReplay(path, kVersion), OneOfEach());
    try {
        // The file itself is good, so only the version differs, and the message must still tell
        // which file was refused.
        game::LoadReplay(path, "9.9.9");
        ADD_FAILURE() << "another version was accepted";
    } catch (const ReplayError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
    // A folder and a missing file must both end in ReplayError, the same type callers catch for
    // bad content.
    EXPECT_THROW(game::LoadReplay(folder.Path(), kVersion), ReplayError);
    EXPECT_THROW(game::LoadReplay(folder.Path() / "missing.json", kVersion), ReplayError);
}

}  // namespace
