/*
 * Checks how sources, listeners and the mixer act together. The fixture installs manual output, so
 * sound advances by just the frames a test pulls, and the pulled samples show what would be heard.
 * Pulling moves the play position, so the size and order of earlier pulls decide which samples are
 * expected next. The tests outside the fixture cover silent output, which follows frame time,
 * playing with no audio installed, and the install settings.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "support/audio_fixture.h"
#include "support/captured_errors.h"

namespace audiotest {
namespace {

using engine::AudioListener;
using engine::AudioOutput;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;
using ::testing::Each;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::Pointwise;

// The test pulls the samples itself, as the sound card would.
class AudioSourceTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, and this order matters: the engine first,
    // then audio on it, then the objects that use both.
    engine::Engine engine;
    AudioSystem& audio = AudioSystem::Install(engine, {.output = AudioOutput::Manual});
    GameObject* bank = GameObject::Create("Sounds");
    AudioListener* listener = bank->AddComponent<AudioListener>();
    AudioSource* source = bank->AddComponent<AudioSource>();

    std::vector<float> Pull(size_t frames) { return PullLeft(audio.mixer(), frames); }
};

TEST_F(AudioSourceTest, PlaysItsClipAtItsVolumeAndPitch) {
    source->SetClip(RampClip(16));
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->SetPitch(2);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Frame i of the ramp holds i/16. Pitch 2 reads frames 0, 2 and 4, and the volume of 0.5
    // halves 2/16 and 4/16 to 1/16 and 2/16.
    EXPECT_THAT(Pull(3), Pointwise(FloatNear(1e-6f), std::vector<float>{0, 1 / 16.f, 2 / 16.f}));
    source->SetVolume(7);  // clamped to full
    source->SetPitch(-1);  // clamped to a standstill
    EXPECT_EQ(source->volume(), 1);
    EXPECT_EQ(source->pitch(), 0);
    // A standstill gives silence, not the sample it stopped on. The source still counts as
    // playing, because the clip has not reached its end.
    EXPECT_THAT(Pull(2), Each(0.0f));
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AClipWithoutLoopEndsOnItsOwn) {
    source->SetClip(ConstantClip(0.5f, 4));
    source->Play();
    EXPECT_THAT(Pull(6), Pointwise(FloatNear(1e-6f), std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0, 0}));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopAndDisablingEndPlayback) {
    source->SetClip(ConstantClip(0.5f, 100));
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot(ConstantClip(0.25f, 100));
    // Disabling ends the clip and the one-shot alike. A one-shot left over would keep isPlaying()
    // true and be heard at 0.25.
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(Pull(4), Each(0.0f));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenEnabled) {
    source->SetClip(ConstantClip(0.5f, 100));
    auto* quiet = bank->AddComponent<AudioSource>();
    quiet->SetPlayOnAwake(false);
    quiet->SetClip(ConstantClip(0.5f, 100));
    // The sources were enabled before they had clips, so the object is switched off and on to
    // repeat the awake start with the clips in place.
    bank->SetActive(false);
    bank->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, ADisabledListenerMutesWithoutRestartingTheClip) {
    source->SetClip(RampClip(16));
    source->SetLoop(true);
    source->Play();
    Pull(4);
    listener->SetEnabled(false);
    EXPECT_THAT(Pull(4), Each(0.0f));
    EXPECT_TRUE(source->isPlaying());
    listener->SetEnabled(true);
    // The position keeps moving while muted: 4 frames heard and 4 muted, so the ramp goes on at
    // frame 8.
    EXPECT_THAT(Pull(4), Pointwise(FloatNear(1e-6f), Ramp(8, 4, 16)));
}

TEST_F(AudioSourceTest, SoundIsHeardWhileAnyListenerIsEnabled) {
    auto* second = GameObject::Create("Camera")->AddComponent<AudioListener>();
    source->SetClip(ConstantClip(0.5f, 100));
    source->Play();
    listener->SetEnabled(false);
    EXPECT_THAT(Pull(2), Each(FloatNear(0.5f, 1e-6f)));
    GameObject::Destroy(second->gameObject());
    // The destroyed listener is gone after this frame. The first one is still disabled, so nothing
    // is left to hear the source.
    engine.Frame(0.01);
    EXPECT_THAT(Pull(2), Each(0.0f));
}

TEST_F(AudioSourceTest, GlobalVolumeScalesEverything) {
    AudioListener::SetVolume(0.5f);
    source->SetClip(ConstantClip(0.5f, 100));
    source->Play();
    // The clip's 0.5 times the global 0.5 gives 0.25.
    EXPECT_THAT(Pull(2), Each(FloatNear(0.25f, 1e-6f)));
    AudioListener::SetVolume(3);
    EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAtTheSourcesVolume) {
    source->SetVolume(0.5f);
    source->PlayOneShot(ConstantClip(0.8f, 2), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // Three factors multiply: the clip's 0.8, the source's 0.5 and the one-shot's own 0.5 give
    // 0.2. The source has no clip set, so the one-shot alone made isPlaying() true.
    EXPECT_THAT(Pull(3), Pointwise(FloatNear(1e-6f), std::vector<float>{0.2f, 0.2f, 0}));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THROW(source->PlayOneShot(nullptr), std::invalid_argument);
}

TEST_F(AudioSourceTest, ACopyHasTheSettingsAndPlaysNothing) {
    source->SetClip(ConstantClip(0.5f, 100));
    source->SetVolume(0.3f);
    source->SetPitch(1.5f);
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    source->Play();
    auto* copy = GameObject::Instantiate(*source);
    EXPECT_EQ(copy->clip(), source->clip());
    EXPECT_EQ(copy->volume(), 0.3f);
    EXPECT_EQ(copy->pitch(), 1.5f);
    EXPECT_TRUE(copy->loop());
    EXPECT_FALSE(copy->playOnAwake());
    EXPECT_FALSE(copy->isPlaying());
    // Stopping the original leaves only the copy to be heard: 0.5 times the copied volume 0.3 is
    // 0.15.
    source->Stop();
    copy->Play();
    EXPECT_THAT(Pull(1), Each(FloatNear(0.15f, 1e-6f)));
}

TEST_F(AudioSourceTest, NothingPlaysFromADisabledSourceOrWithoutAClip) {
    engine_test::CapturedErrors log(engine::LogLevel::Warning);
    source->Play();
    source->SetClip(ConstantClip(0.5f, 100));
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // Both refusals only warn and do not throw: the first call has no clip, the second has one but
    // the source is disabled.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], HasSubstr("has no clip"));
    EXPECT_THAT(log.lines[1], HasSubstr("disabled or inactive"));
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheMixer) {
    source->SetClip(ConstantClip(0.5f, 100));
    source->Play();
    GameObject::Destroy(source);
    engine.Frame(0.01);
    // The listener is still enabled, so the silence can only come from the source being gone.
    EXPECT_THAT(Pull(2), Each(0.0f));
}

TEST(AudioSourceSilent, PlaybackFollowsTheFramesRealTime) {
    engine::Engine engine;
    AudioSystem::Install(engine, {.output = AudioOutput::Silent});
    engine::Time::SetTimeScale(0.5f);  // sound runs in real time, not game time
    auto* object = GameObject::Create("Horn");
    auto* shortClip = object->AddComponent<AudioSource>();
    auto* looped = object->AddComponent<AudioSource>();
    shortClip->SetClip(ConstantClip(0.5f, engine::kOutputSampleRate / 10));  // 0.1 s
    // Without the loop, 100 frames would be over within the first engine frame.
    looped->SetClip(ConstantClip(0.5f, 100));
    looped->SetLoop(true);
    shortClip->Play();
    looped->Play();
    engine.Frame(0.06);
    EXPECT_TRUE(shortClip->isPlaying());
    // Real time is now 0.12 s, past the clip's 0.1 s. In game time only 0.06 s would have gone by,
    // and the clip would still be playing.
    engine.Frame(0.06);
    EXPECT_FALSE(shortClip->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
}

TEST(AudioSourceWithoutAudio, PlayingNeedsInstalledAudio) {
    engine::Engine engine;
    engine_test::CapturedErrors errors;
    auto* object = GameObject::Create("Horn");
    // Starting inactive lets the clip be set before the awake start, which then has something to
    // play.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(ConstantClip(0.5f, 100));
    // Playing on awake only reports it: a scene's sounds never stop it from loading.
    object->SetActive(true);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_THAT(errors.lines[0], HasSubstr("no audio is installed"));
    try {
        // Called directly, Play() throws, while the awake start above only logged the problem.
        source->Play();
        FAIL() << "expected NullReferenceException";
    } catch (const engine::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Audio is not installed on the running engine.");
    }
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THROW(AudioListener::SetVolume(1), engine::NullReferenceException);
}

TEST(AudioInstall, SettingsAreCheckedAndInstallHappensOnce) {
    engine::Engine engine;
    EXPECT_THROW(AudioSystem::Install(engine, {.output = AudioOutput::Manual, .sampleRate = 0}), std::invalid_argument);
    EXPECT_THROW(AudioSystem::Install(engine, {.output = AudioOutput::Manual, .bufferFrames = 70000}),
                 std::invalid_argument);
    // Refused settings leave nothing behind, so a later install can still succeed.
    EXPECT_EQ(AudioSystem::Find(), nullptr);
    auto& audio = AudioSystem::Install(engine, {.output = AudioOutput::Manual});
    // A second install returns the existing system and ignores its own settings, so the output
    // stays manual.
    EXPECT_EQ(&AudioSystem::Install(engine), &audio);
    EXPECT_EQ(audio.output(), AudioOutput::Manual);
}

}  // namespace
}  // namespace audiotest
