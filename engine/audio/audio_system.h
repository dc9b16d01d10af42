#pragma once
// The audio of one engine: its mixer, the sound device that plays it, and the count of
// live listeners. AudioSystem::Install sets it up; sources and listeners find it through
// the running engine. Without a sound device the game runs silent: playback still moves
// on with the frames' real time, so clips end and isPlaying reads as it would with sound.

#include <memory>
#include <string>

#include "engine/audio/mixer.h"

namespace engine {

class AudioDevice;
class Engine;

enum class AudioOutput {
    Device,  // the default sound device; Silent when there is none (said once in the log)
    Silent,  // no device; playback advances with each frame's real time, unheard
    Manual,  // no device and no clock: the caller pulls samples from the mixer
};

struct AudioSettings {
    AudioOutput output = AudioOutput::Device;
    int sampleRate = kOutputSampleRate;
    int bufferFrames = 1024;  // frames per device buffer: the device's share of the latency
};

class AudioSystem {
public:
    // The engine's audio, made on the first call; later calls return it unchanged.
    // std::invalid_argument for a sample rate that is not positive or a buffer size
    // outside 1..65535.
    static AudioSystem& Install(Engine& engine, const AudioSettings& settings = {});
    // The running engine's audio, or null.
    static std::shared_ptr<AudioSystem> Find();
    // Never null: NullReferenceException when the running engine has no audio installed.
    static std::shared_ptr<AudioSystem> Current();

    explicit AudioSystem(const AudioSettings& settings);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    Mixer& mixer() { return mixer_; }
    // What it plays on: Silent after a device that could not be opened.
    AudioOutput output() const { return output_; }

    // Heard while at least one listener is enabled.
    void AddListener();
    void RemoveListener();

    // The frame-start hook: in Silent output, moves playback on by the frame's real time.
    void AdvanceSilently(double unscaledDeltaTime);

private:
    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;  // after the mixer: closed before the mixer goes
    AudioOutput output_;
    int listeners_ = 0;
    double owedFrames_ = 0;  // fractions of a frame carried to the next frame
};

}  // namespace engine
