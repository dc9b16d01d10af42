/*
 * Plays clips through SDL's audio drivers, where the device's own thread pulls the samples while
 * the test waits. A test names a driver in the environment, installs audio, starts a source and
 * lets it run out. The dummy driver shows that playback ends, the disk driver writes the mix to a
 * file that is read back, and an unknown name forces the silent fallback. The driver has to be
 * named before audio is installed, since that is when the device is opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/tone.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "support/audio_fixture.h"
#include "support/captured_errors.h"
#include "support/temp_dir.h"

namespace audiotest {
namespace {

using engine::AudioOutput;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;
using ::testing::HasSubstr;

// Picks SDL's audio driver for one test; the machines that run the tests have no sound card.
class AudioDriver {
public:
    // Declare it before the engine: locals are destroyed in reverse order, so the variables stay
    // set until the engine is gone.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    // A copy would clear the variables when destroyed, while the first object still relies on
    // them.
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

// Needs a running engine with audio installed. The listener is added because sources are muted
// while no listener is enabled.
AudioSource* PlayingSource(engine::ClipPtr clip) {
    auto* object = GameObject::Create("Speaker");
    object->AddComponent<engine::AudioListener>();
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->Play();
    return source;
}

// The device's own thread plays the clip; no frame runs meanwhile.
bool WaitUntilSilent(const AudioSource& source) {
    // The limit keeps a device that never pulls samples from hanging the test run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source.isPlaying()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(AudioDevice, TheDevicesThreadPlaysClipsToTheirEnd) {
    AudioDriver driver("dummy");
    engine::Engine engine;
    auto& audio = AudioSystem::Install(engine, {.bufferFrames = 256});
    ASSERT_EQ(audio.output(), AudioOutput::Device);
    // A twentieth of the sample rate in frames lasts 0.05 s, far below the ten-second limit.
    const AudioSource* source = PlayingSource(ConstantClip(0.5f, engine::kOutputSampleRate / 20));
    EXPECT_TRUE(WaitUntilSilent(*source));
}

TEST(AudioDevice, WhatTheDevicePlaysIsTheMix) {
    AudioDriver driver("disk");
    engine_test::TempDir dir;
    const auto capture = dir.Path() / "out.raw";
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    {
        // The inner block ends the engine before the capture is read back.
        engine::Engine engine;
        auto& audio = AudioSystem::Install(engine, {.bufferFrames = 512});
        ASSERT_EQ(audio.output(), AudioOutput::Device);
        const engine::Tone tone{.waveform = engine::Waveform::Square, .frequency = 500, .duration = 0.05,
                                .amplitude = 0.5, .envelope = {0, 0, 1, 0}};
        const AudioSource* source = PlayingSource(engine::SynthesizeClip("square", tone));
        ASSERT_TRUE(WaitUntilSilent(*source));
    }
    std::ifstream in(capture, std::ios::binary);
    std::vector<float> samples;
    // Reads raw floats until a read comes up short, so an incomplete last sample is dropped.
    for (float sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
    ASSERT_FALSE(samples.empty());
    // Exact comparison works because 0.5 has an exact float value and the envelope is flat.
    // Silence around the clip is 0 and is not counted.
    const size_t high = static_cast<size_t>(std::count(samples.begin(), samples.end(), 0.5f));
    const size_t low = static_cast<size_t>(std::count(samples.begin(), samples.end(), -0.5f));
    // 0.05 s of stereo square wave at 48 kHz: 4800 samples, half of them high.
    EXPECT_NEAR(static_cast<double>(high), 2400, 10);
    EXPECT_NEAR(static_cast<double>(low), 2400, 10);
}

TEST(AudioDevice, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    AudioDriver driver("no-such-driver");
    engine_test::CapturedErrors log(engine::LogLevel::Warning);
    engine::Engine engine;
    auto& audio = AudioSystem::Install(engine);
    EXPECT_EQ(audio.output(), AudioOutput::Silent);
    const AudioSource* source = PlayingSource(ConstantClip(0.5f, engine::kOutputSampleRate / 10));
    // 20 frames of 0.01 s make 0.2 s, past the clip's 0.1 s.
    engine.RunFrames(20, 0.01);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("no sound device"));
    EXPECT_THAT(log.lines[0], HasSubstr("the game runs silent"));
}

}  // namespace
}  // namespace audiotest
