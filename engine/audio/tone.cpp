/*
 * Renders a tone into a mono clip, one sample per frame: a wave value scaled by the amplitude and
 * the envelope. Validation has to come first, because the later steps divide by the sample rate
 * and size the buffer from the duration. Wave values stay within -1..1 and envelope levels within
 * 0..1, so the amplitude bounds the samples.
 */
#include "engine/audio/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

void Require(bool ok, const char* field, double value, const char* rule) {
    if (!ok) throw std::invalid_argument(std::string(field) + ": " + std::to_string(value) + " " + rule);
}

void RequireTime(const char* field, double seconds) {
    Require(std::isfinite(seconds) && seconds >= 0, field, seconds, "is not a time of 0 s or more");
}

void Validate(const Tone& tone, int sampleRate) {
    Require(sampleRate > 0, "sampleRate", sampleRate, "is not positive");
    Require(std::isfinite(tone.duration) && tone.duration > 0, "duration", tone.duration, "is not positive");
    // Stated as the range that must hold, so NaN, which fails both comparisons, is rejected too.
    Require(tone.amplitude >= 0 && tone.amplitude <= 1, "amplitude", tone.amplitude, "is outside 0..1");
    RequireTime("envelope.attack", tone.envelope.attack);
    RequireTime("envelope.decay", tone.envelope.decay);
    RequireTime("envelope.release", tone.envelope.release);
    Require(tone.envelope.sustain >= 0 && tone.envelope.sustain <= 1, "envelope.sustain", tone.envelope.sustain,
            "is outside 0..1");
    if (tone.waveform != Waveform::Noise) {
        Require(tone.frequency > 0 && tone.frequency < sampleRate / 2.0, "frequency", tone.frequency,
                "is not between 0 Hz and half the sample rate");
    }
}

double EnvelopeLevel(const Envelope& e, double t, double duration) {
    double level = e.sustain;
    // An attack of 0 never enters this branch, so it is never a divisor; decay and release are
    // guarded the same way.
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        // With no attack, a decay of 0.1 s and a sustain of 0.5, t = 0.05 gives 1 - 0.5 * 0.5 =
        // 0.75.
        level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    }
    const double left = duration - t;
    // Scales the level instead of replacing it, so a release that overlaps the attack or decay
    // starts without a jump. With a release of 0.02 s, the level is halved 0.01 s before the end.
    if (left < e.release) level *= left / e.release;
    return level;
}

// A small generator of its own (a linear congruential one) for repeatable noise.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits, 0 to 2^24 - 1, map to -1 up to just below 1.
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t state_;
};

}  // namespace

ClipPtr SynthesizeClip(std::string name, const Tone& tone, int sampleRate) {
    Validate(tone, sampleRate);
    // 0.2 s at 48000 Hz is 9600 frames; the minimum of 1 keeps a very short tone from becoming an
    // empty clip.
    const auto frames = static_cast<size_t>(std::max(1.0, std::round(tone.duration * sampleRate)));
    std::vector<float> samples(frames);
    NoiseSource noise(tone.seed);
    // Radians per frame; the loop multiplies this by i instead of adding it up, so rounding errors
    // do not accumulate over a long tone.
    const double phaseStep = 2 * std::numbers::pi * tone.frequency / sampleRate;
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double wave = 0;
        switch (tone.waveform) {
            case Waveform::Sine: wave = std::sin(phaseStep * static_cast<double>(i)); break;
            case Waveform::Square: wave = std::sin(phaseStep * static_cast<double>(i)) >= 0 ? 1 : -1; break;
            case Waveform::Noise: wave = noise.Next(); break;
        }
        samples[i] = static_cast<float>(tone.amplitude * EnvelopeLevel(tone.envelope, t, tone.duration) * wave);
    }
    return std::make_shared<const AudioClip>(std::move(name), 1, sampleRate, std::move(samples));
}

}  // namespace engine
