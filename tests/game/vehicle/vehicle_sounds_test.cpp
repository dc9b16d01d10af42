// The vehicle as the player hears it: the engine of the current form runs with the race,
// follows the speed, fades out when the race stops or the game pauses; every form change
// plays its cue.

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "services/sound.h"
#include "vehicle/vehicle_sounds.h"
#include "vehicle_fixture.h"

namespace vehicletest {
namespace {

using game::Sound;
using game::VehicleSounds;

// Steps a spawned vehicle through frames and checks which bank sounds are heard, at what pitch and
// volume. The audio system and the sound service are started before the vehicle is spawned, and
// the cases then look at the sounds through Source and RunningEngines. Two cases put ground under
// the vehicle and let it drive or take off; the others hang it in the air with HoldStill, so that
// only the form set by the test matters. Since an engine's start and end are faded, the checks on
// it mostly wait for FadeFrames first.
class VehicleSoundsTest : public VehicleTest {
protected:
    PlayerControl* player = nullptr;
    VehicleSounds* sounds = nullptr;

    void SetUp() override {
        VehicleTest::SetUp();
        engine::AudioSystem::Install(engine, {.output = engine::AudioOutput::Manual});
        Sound::Init();
        player = &SpawnPlayer();
        sounds = player->GetComponent<VehicleSounds>();
        // A failed ASSERT in SetUp also keeps the test body from running, so the cases use sounds
        // without checking it again.
        ASSERT_NE(sounds, nullptr) << "the vehicle template carries its sounds";
        Step(5);
    }
    void TearDown() override {
        // The time scale is static, so it goes back to 1 here even if a case ends while its time
        // is stopped.
        engine::Time::SetTimeScale(1);
        Sound::Reset();
        VehicleTest::TearDown();
    }

    static const engine::AudioSource& Source(const std::string& name) {
        for (const game::SoundClip& clip : Sound::Bank()->Clips()) {
            if (clip.name == name) return *clip.source;
        }
        // gtest reports the exception as a failure of the case, so a misspelt name cannot pass
        // unnoticed.
        throw std::logic_error("no sound " + name);
    }
    // The engines heard now, by bank name.
    static std::vector<std::string> RunningEngines() {
        std::vector<std::string> running;
        // The result follows the order of ENGINE_SOUNDS. Comparing it with a list of one name also
        // proves that no other engine is still sounding.
        for (const char* name : VehicleSounds::ENGINE_SOUNDS) {
            if (Sound::IsPlaying(name)) running.emplace_back(name);
        }
        return running;
    }
    // Frames of 20 ms that cover a whole fade.
    int FadeFrames() const { return static_cast<int>(static_cast<double>(sounds->fadeSeconds) / kStep) + 2; }
    // The race runs, but the vehicle hangs where it is, in the air, and takes no input:
    // the test sets its form itself.
    void HoldStill() {
        Body(*player).SetIsKinematic(true);
        player->SetEnabled(false);
        player->ActivateGame();
    }
};

TEST_F(VehicleSoundsTest, TheFormsEngineRunsWithTheRaceRisesWithSpeedAndFadesWhenTimeStops) {
    Ground(-50, 400);
    Step(5);
    EXPECT_TRUE(RunningEngines().empty()) << "no engine before the race";
    player->ActivateGame();
    Step(50);  // a second of driving at the car's speed
    ASSERT_EQ(RunningEngines(), std::vector<std::string>{"engine_car"});
    const engine::AudioSource& car = Source("engine_car");
    EXPECT_NEAR(car.pitch(), sounds->topPitch, 0.05f);
    EXPECT_NEAR(car.volume(), Sound::GetVolume("engine_car"), 0.02f);

    // At scale 0 the scaled time stands still, so the fade expected below has to advance on
    // unscaled time.
    engine::Time::SetTimeScale(0);  // the pause
    Step(1);
    EXPECT_LT(car.volume(), Sound::GetVolume("engine_car")) << "fades, never cuts off";
    EXPECT_TRUE(car.isPlaying());
    // FadeFrames drops the fraction and adds two frames: a fade of 0.25 s at 0.02 s a frame gives
    // 12.5, so 12 + 2 = 14 frames, or 0.28 s.
    Step(FadeFrames());
    EXPECT_TRUE(RunningEngines().empty());

    engine::Time::SetTimeScale(1);
    Step(FadeFrames());
    EXPECT_EQ(RunningEngines(), std::vector<std::string>{"engine_car"});

    player->StopGame();  // the race is over
    Step(FadeFrames());
    EXPECT_TRUE(RunningEngines().empty());
}

TEST_F(VehicleSoundsTest, StandingStillTheEngineIdlesLowAndQuieter) {
    HoldStill();
    Step(FadeFrames());
    const engine::AudioSource& car = Source("engine_car");
    EXPECT_NEAR(car.pitch(), sounds->idlePitch, 0.005f);
    // The idle level is a share of the bank's volume: with 0.8 in the bank and an idleVolume of
    // 0.5, 0.4 is expected.
    EXPECT_NEAR(car.volume(), Sound::GetVolume("engine_car") * sounds->idleVolume, 0.005f);
}

struct FormChange {
    Mode from;
    Mode to;
    const char* cue;
    const char* engine;
};

class FormChangeSoundTest : public VehicleSoundsTest, public testing::WithParamInterface<FormChange> {};

TEST_P(FormChangeSoundTest, PlaysItsCueAndTheNewFormsEngineTakesOver) {
    const FormChange& c = GetParam();
    const std::vector<const char*> cues = {VehicleSounds::TAKE_OFF_SOUND, VehicleSounds::LANDING_SOUND,
                                           VehicleSounds::DRILL_IN_SOUND, VehicleSounds::DRILL_OUT_SOUND};
    HoldStill();
    player->SetType(c.from);
    Step(FadeFrames());
    // Entering the starting form may play a cue of its own, as DRILL does with drill_in. It is
    // silenced so that only the change under test can be heard.
    for (const char* cue : cues) Sound::Stop(cue);

    player->SetType(c.to);
    Step(1);
    // Exactly one of the four cues may play. The comparison goes through std::string because
    // comparing the bare pointers would not compare the texts.
    for (const char* cue : cues) EXPECT_EQ(Sound::IsPlaying(cue), std::string(cue) == c.cue) << cue;
    Step(FadeFrames());
    EXPECT_EQ(RunningEngines(), std::vector<std::string>{c.engine});
}

// Used for the names of the parameterized cases, such as CarToPlane, which gtest wants unique and
// free of blanks.
std::string FormName(Mode form) {
    switch (form) {
        case Mode::CAR: return "Car";
        case Mode::PLANE: return "Plane";
        case Mode::DRILL: return "Drill";
    }
    return "Unknown";
}

// All six ordered pairs of the three forms. Whatever the other form is, entering DRILL expects
// drill_in and leaving it expects drill_out.
INSTANTIATE_TEST_SUITE_P(
    Changes, FormChangeSoundTest,
    testing::Values(FormChange{Mode::CAR, Mode::PLANE, "takeoff", "engine_plane"},
                    FormChange{Mode::PLANE, Mode::CAR, "landing", "engine_car"},
                    FormChange{Mode::CAR, Mode::DRILL, "drill_in", "engine_drill"},
                    FormChange{Mode::PLANE, Mode::DRILL, "drill_in", "engine_drill"},
                    FormChange{Mode::DRILL, Mode::CAR, "drill_out", "engine_car"},
                    FormChange{Mode::DRILL, Mode::PLANE, "drill_out", "engine_plane"}),
    [](const testing::TestParamInfo<FormChange>& param) { return FormName(param.param.from) + "To" + FormName(param.param.to); });

TEST_F(VehicleSoundsTest, ARealTakeOffIsHeard) {
    Ground(-50, 400);
    TakeOff(*player, 60);
    EXPECT_EQ(player->Type(), Mode::PLANE);
    // Checked before any further frames, while the cue is still sounding; the engine needs its
    // fade first.
    EXPECT_TRUE(Sound::IsPlaying(VehicleSounds::TAKE_OFF_SOUND));
    Step(FadeFrames());
    EXPECT_EQ(RunningEngines(), std::vector<std::string>{"engine_plane"});
}

}  // namespace
}  // namespace vehicletest
