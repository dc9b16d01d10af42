#include "engine/haptics/haptics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/errors.h"
#include "support/engine_fixture.h"

namespace {

using engine::Haptics;
using engine::HapticPattern;
using engine::RecordingHapticsDevice;
using enginetest::EngineTest;

class HapticsTest : public EngineTest {
protected:
    // Installs the engine's haptics on a recording device; the service keeps the device.
    RecordingHapticsDevice& Record(bool supported) {
        auto device = std::make_unique<RecordingHapticsDevice>(supported);
        RecordingHapticsDevice& recorder = *device;
        Haptics::Install(engine).SetDevice(std::move(device));
        return recorder;
    }
};

const std::vector<HapticPattern> kAllPatterns = {HapticPattern::LightImpact, HapticPattern::MediumImpact,
                                                 HapticPattern::HeavyImpact, HapticPattern::Success,
                                                 HapticPattern::Warning,     HapticPattern::Failure};

TEST_F(HapticsTest, EveryPatternReachesASupportedDeviceWhileTheSwitchIsOn) {
    RecordingHapticsDevice& device = Record(true);
    Haptics& haptics = Haptics::Current();
    EXPECT_TRUE(haptics.IsSupported());
    EXPECT_TRUE(haptics.HapticsActive());
    for (HapticPattern pattern : kAllPatterns) haptics.Play(pattern);
    haptics.StopAll();
    EXPECT_EQ(device.played(), kAllPatterns);
    EXPECT_EQ(device.stops(), 1);
}

TEST_F(HapticsTest, TheSwitchSilencesPlayButNotStop) {
    RecordingHapticsDevice& device = Record(true);
    Haptics& haptics = Haptics::Current();
    haptics.SetHapticsActive(false);
    haptics.Play(HapticPattern::HeavyImpact);
    haptics.StopAll();
    haptics.SetHapticsActive(true);
    haptics.Play(HapticPattern::Success);
    EXPECT_EQ(device.played(), std::vector<HapticPattern>{HapticPattern::Success});
    EXPECT_EQ(device.stops(), 1);
}

TEST_F(HapticsTest, AnUnsupportedDeviceIsAskedForNothing) {
    RecordingHapticsDevice& device = Record(false);
    Haptics& haptics = Haptics::Current();
    EXPECT_FALSE(haptics.IsSupported());
    haptics.Play(HapticPattern::Warning);
    haptics.StopAll();
    EXPECT_TRUE(device.played().empty());
    EXPECT_EQ(device.stops(), 0);
}

TEST_F(HapticsTest, TheDesktopHasNoHapticsAndEachEngineStartsClean) {
    EXPECT_THROW(Haptics::Current(), engine::NullReferenceException);
    Haptics& haptics = Haptics::Install(engine);
    EXPECT_EQ(&Haptics::Install(engine), &haptics);
    EXPECT_FALSE(haptics.IsSupported());
    haptics.SetHapticsActive(false);
    EXPECT_THROW(haptics.SetDevice(nullptr), std::invalid_argument);
    {
        engine::Engine other;
        EXPECT_THROW(Haptics::Current(), engine::NullReferenceException);
        EXPECT_TRUE(Haptics::Install(other).HapticsActive());
    }
    EXPECT_FALSE(Haptics::Current().HapticsActive());
}

}  // namespace
