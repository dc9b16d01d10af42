/*
 * Creates one audio system per engine and chooses what moves its playback on. With a device, SDL's
 * callback pulls from the mixer; in Silent output a frame-start hook advances it instead. Listener
 * counts decide whether the mix is heard.
 */
#include "engine/audio/audio_system.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/internal/audio_device.h"
#include "engine/core/internal/per_engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

AudioSettings Checked(const AudioSettings& settings) {
    if (settings.sampleRate <= 0) {
        throw std::invalid_argument("sampleRate: " + std::to_string(settings.sampleRate) + " is not positive");
    }
    // The device stores this in an unsigned 16-bit field, where 65536 would wrap to 0.
    if (settings.bufferFrames < 1 || settings.bufferFrames > 65535) {
        throw std::invalid_argument("bufferFrames: " + std::to_string(settings.bufferFrames) +
                                    " is outside 1..65535");
    }
    return settings;
}

}  // namespace

AudioSystem& AudioSystem::Install(Engine& engine, const AudioSettings& settings) {
    if (auto installed = PerEngine<AudioSystem>::Find(engine)) return *installed;
    auto audio = std::make_shared<AudioSystem>(Checked(settings));
    PerEngine<AudioSystem>::Bind(engine, audio);
    Clock& clock = engine.clock();
    // The hook holds a share of the audio, but the clock only by reference. It is added for every
    // output; AdvanceSilently itself returns unless the output is Silent.
    engine.AddFrameStartHook([audio, &clock] { audio->AdvanceSilently(clock.unscaledDeltaTime_); });
    return *audio;
}

std::shared_ptr<AudioSystem> AudioSystem::Find() { return PerEngine<AudioSystem>::Find(); }

std::shared_ptr<AudioSystem> AudioSystem::Current() {
    auto audio = Find();
    if (!audio) throw NullReferenceException("Audio is not installed on the running engine.");
    return audio;
}

AudioSystem::AudioSystem(const AudioSettings& settings) : mixer_(settings.sampleRate), output_(settings.output) {
    if (output_ != AudioOutput::Device) return;
    std::string error;
    // The callback may run before Open returns. mixer_ is already built by then, being declared
    // first.
    device_ = AudioDevice::Open(mixer_, settings.bufferFrames, error);
    if (device_) {
        LogInfo("Audio: playing through SDL's " + device_->driver() + " driver.");
    } else {
        LogWarning("Audio: no sound device (" + error + "); the game runs silent.");
        output_ = AudioOutput::Silent;
    }
}

// Defined here, where AudioDevice is complete, because unique_ptr needs the full type to delete
// it.
AudioSystem::~AudioSystem() = default;

void AudioSystem::AddListener() {
    mixer_.SetListening(++listeners_ > 0);
}

void AudioSystem::RemoveListener() {
    mixer_.SetListening(--listeners_ > 0);
}

void AudioSystem::AdvanceSilently(double unscaledDeltaTime) {
    if (output_ != AudioOutput::Silent) return;
    // At 44100 Hz a frame of 0.0125 s owes 551.25 samples: 551 are played and 0.25 is carried, so
    // four such frames advance 2205 and not 2204.
    owedFrames_ += unscaledDeltaTime * mixer_.sampleRate();
    const auto frames = static_cast<size_t>(std::floor(owedFrames_));
    owedFrames_ -= static_cast<double>(frames);
    mixer_.Advance(frames);
}

}  // namespace engine
