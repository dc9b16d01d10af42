#pragma once
// Clips with known samples and a way to pull what the mixer makes.

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

namespace audiotest {

inline engine::ClipPtr MonoClip(std::vector<float> samples, int frequency = engine::kOutputSampleRate) {
    return std::make_shared<const engine::AudioClip>("test", 1, frequency, std::move(samples));
}

inline engine::ClipPtr ConstantClip(float value, size_t frames) {
    return MonoClip(std::vector<float>(frames, value));
}

// 0, 1/n, 2/n, ...: each frame's value tells where playback stands.
inline engine::ClipPtr RampClip(size_t frames, int frequency = engine::kOutputSampleRate) {
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / static_cast<float>(frames);
    return MonoClip(std::move(samples), frequency);
}

// The left channel of the next frames.
inline std::vector<float> PullLeft(engine::Mixer& mixer, size_t frames) {
    std::vector<float> stereo(frames * 2);
    mixer.Mix(stereo);
    std::vector<float> left(frames);
    for (size_t i = 0; i < frames; ++i) left[i] = stereo[i * 2];
    return left;
}

inline std::vector<float> Ramp(size_t from, size_t count, size_t frames) {
    std::vector<float> values(count);
    for (size_t i = 0; i < count; ++i) values[i] = static_cast<float>((from + i) % frames) / static_cast<float>(frames);
    return values;
}

}  // namespace audiotest
