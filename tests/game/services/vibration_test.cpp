/*
 * Checks which haptic patterns reach the device through the Vibration calls, and that the stored
 * switch, the settings toggle and a device without haptics can each hold them back. A recording
 * device takes the place of the phone's: the tests call Vibration, then read the patterns and
 * stops it noted.
 */
#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "support/services_fixture.h"

namespace servicestest {
namespace {

using engine::HapticPattern;
using game::Vibration;

class VibrationTest : public ServicesTest {
protected:
    engine::RecordingHapticsDevice* device = Install(true);

    engine::RecordingHapticsDevice* Install(bool supported) {
        auto recording = std::make_unique<engine::RecordingHapticsDevice>(supported);
        // Taken before the move hands ownership to Haptics. A test that installs another device
        // must use the new pointer, as the old device may be gone.
        auto* raw = recording.get();
        engine::Haptics::Install(engine).SetDevice(std::move(recording));
        return raw;
    }

    static void PlayAll() {
        Vibration::VibrateLight();
        Vibration::VibrateMedium();
        Vibration::VibrateHeavy();
        Vibration::VibrateSuccess();
        Vibration::VibrateWarning();
        Vibration::VibrateFailure();
        Vibration::StopAll();
    }
};

TEST_F(VibrationTest, EachCallPlaysItsPatternWhileTheSwitchIsOn) {
    PlayAll();
    EXPECT_EQ(device->played(),
              (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::MediumImpact,
                                          HapticPattern::HeavyImpact, HapticPattern::Success,
                                          HapticPattern::Warning, HapticPattern::Failure}));
    EXPECT_EQ(device->stops(), 1);
}

TEST_F(VibrationTest, TheStoredSwitchHoldsUntilTheSettingsToggleIt) {
    StoreSwitches(true, false);
    EXPECT_FALSE(Vibration::IsVibrationEnabled());
    EXPECT_FALSE(engine::Haptics::Current().HapticsActive());
    PlayAll();
    EXPECT_TRUE(device->played().empty());
    // The switch holds back StopAll too, not just the patterns.
    EXPECT_EQ(device->stops(), 0);

    game::GameSettings::VibrationToggle();
    EXPECT_TRUE(engine::Haptics::Current().HapticsActive());
    Vibration::VibrateSuccess();
    game::GameSettings::VibrationToggle();
    EXPECT_FALSE(engine::Haptics::Current().HapticsActive());
    Vibration::VibrateFailure();
    // Just the call between the two toggles got through.
    EXPECT_EQ(device->played(), std::vector<HapticPattern>{HapticPattern::Success});
}

TEST_F(VibrationTest, ADeviceWithoutHapticsIsNeverEnabled) {
    device = Install(false);
    // Even an explicit Enable can't overrule the device's lack of support.
    Vibration::Enable();
    EXPECT_FALSE(Vibration::IsVibrationEnabled());
    PlayAll();
    EXPECT_TRUE(device->played().empty());
}

}  // namespace
}  // namespace servicestest
