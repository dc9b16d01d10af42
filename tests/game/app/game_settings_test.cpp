// The game settings: what Load builds, and the player's sound and vibration switches
// read from and written to their preference keys.

#include "app/game_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "app/level_settings.h"
#include "engine/haptics/haptics.h"
#include "market/buff_settings.h"
#include "support/meta_fixture.h"

namespace game::meta_test {
namespace {

using engine::PlayerPrefs;

// Checks the static state of GameSettings from two sides. Load builds the level catalogue and the
// buffs from configs and picks up the opponents, while LoadPlayerSettings reads the two switches
// from PlayerPrefs and the toggles write them back. The stored numbers are read by their literal
// key names as well as through the accessors, so renaming a key fails here instead of silently
// losing players' choices.
class GameSettingsTest : public MetaTest {};

TEST_F(GameSettingsTest, LoadBuildsTheCatalogueTheBuffsAndTakesTheOpponents) {
    LoadSettings(TutorialCatalogue(), BuffsOf({{EnumBuffType::BUFF1, 2}, {EnumBuffType::BUFF3, 4}}));
    ASSERT_NE(GameSettings::Levels(), nullptr);
    EXPECT_EQ(GameSettings::Levels()->TutorialLenght(), 2);
    ASSERT_NE(GameSettings::Buffs(), nullptr);
    // This counts buffs, not their levels, which number 2 and 4.
    EXPECT_EQ(GameSettings::Buffs()->All().size(), 2u);
    ASSERT_NE(GameSettings::opponents(), nullptr);
    EXPECT_EQ(GameSettings::opponents()->nicknames->size(), 2u);
}

TEST_F(GameSettingsTest, AFailedLoadChangesNothing) {
    LoadSettings();
    const LevelSettings* before = GameSettings::Levels();
    // The two entries differ in their number of levels; sharing a type is enough to make them
    // duplicates.
    ConfGameBuffs duplicated = BuffsOf({{EnumBuffType::BUFF2, 1}, {EnumBuffType::BUFF2, 3}});
    try {
        GameSettings::Load(TutorialCatalogue(), duplicated);
        FAIL() << "loaded";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The config contains a duplicate buff.");
    }
    // The same pointer means the old catalogue itself is still in place, not an equal one built
    // again.
    EXPECT_EQ(GameSettings::Levels(), before);

    configs->Clear();
    // After the reset there is no catalogue to fall back on, so the null check below shows that a
    // failed load does not leave a half-made one behind.
    GameSettings::Reset();
    EXPECT_THROW(LoadSettings(), GameException) << "no opponents";
    EXPECT_EQ(GameSettings::Levels(), nullptr);
}

TEST_F(GameSettingsTest, TheSwitchesFollowTheirKeysAndAMissingKeyTurnsBothOn) {
    struct Case {
        const char* name;
        std::optional<int> vibration;  // the stored value; none: the key is missing
        std::optional<int> sound;
        bool vibrationOn;
        bool soundOn;
        int vibrationStored;
        int soundStored;
    };
    // One missing key turns both switches on and stores 1 for both, even over a 0 the player had
    // saved. When both keys are present they are left as they are: 7 counts as on and stays 7.
    const Case cases[] = {
        {"both missing", std::nullopt, std::nullopt, true, true, 1, 1},
        {"sound missing, vibration off", 0, std::nullopt, true, true, 1, 1},
        {"vibration missing, sound off", std::nullopt, 0, true, true, 1, 1},
        {"both off", 0, 0, false, false, 0, 0},
        {"any non-zero is on", 7, 0, true, false, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one set of preferences, so a key left by the previous row would no longer
        // be missing in this one.
        PlayerPrefs::DeleteAll();
        if (c.vibration) PlayerPrefs::SetInt(GameSettings::VIBRATION_KEY, *c.vibration);
        if (c.sound) PlayerPrefs::SetInt(GameSettings::SOUND_KEY, *c.sound);
        GameSettings::LoadPlayerSettings();
        EXPECT_EQ(GameSettings::VibrationIsActive(), c.vibrationOn);
        EXPECT_EQ(GameSettings::SoundIsActive(), c.soundOn);
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt("vibration_status", -1), c.vibrationStored);
        EXPECT_EQ(PlayerPrefs::GetInt("sound_status", -1), c.soundStored);
    }
}

TEST_F(GameSettingsTest, TogglesFlipOneSwitchStoreItAndApplyIt) {
    // Installed before the first toggle, so that the switch has something to act on and its effect
    // can be read here.
    const engine::Haptics& haptics = engine::Haptics::Install(engine);
    GameSettings::LoadPlayerSettings();
    GameSettings::SoundToggle();
    EXPECT_FALSE(GameSettings::SoundIsActive());
    EXPECT_TRUE(Sound::IsMuted());
    EXPECT_TRUE(GameSettings::VibrationIsActive());
    EXPECT_EQ(PlayerPrefs::GetInt("sound_status", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("vibration_status", -1), 1);

    GameSettings::VibrationToggle();
    EXPECT_FALSE(haptics.HapticsActive());
    GameSettings::SoundToggle();
    EXPECT_FALSE(Sound::IsMuted());
    EXPECT_EQ(PlayerPrefs::GetInt("sound_status", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("vibration_status", -1), 0);
    GameSettings::VibrationToggle();
    EXPECT_TRUE(haptics.HapticsActive());
    // Leaves vibration off and sound on. A reload that ignored the stored keys would turn both on,
    // so this mix shows that they are read.
    GameSettings::VibrationToggle();

    // As a new run reads them.
    GameSettings::Reset();
    GameSettings::LoadPlayerSettings();
    EXPECT_TRUE(GameSettings::SoundIsActive());
    EXPECT_FALSE(GameSettings::VibrationIsActive());
}

}  // namespace
}  // namespace game::meta_test
