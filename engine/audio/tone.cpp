/*
 * Builds a mono clip from a description of a tone. SynthesizeClip validates the tone first, and
 * the later steps rely on those ranges to avoid dividing by zero or leaving a wave's period. Wave
 * then makes the raw samples, Soften filters them if a lowpass is set, and a last pass applies
 * envelope, tremolo and amplitude. Noise comes from the tone's own seed, so the same tone repeats
 * the same noise.
 */
#include "engine/audio/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The callers state what must hold, not what is wrong, so a NaN fails its range comparison and is
// rejected. An amplitude of 1.5 reads "amplitude: 1.500000 is outside 0..1".
void Require(bool ok, const char* field, double value, const char* rule) {
    if (!ok) throw std::invalid_argument(std::string(field) + ": " + std::to_string(value) + " " + rule);
}

void RequireTime(const char* field, double seconds) {
    Require(std::isfinite(seconds) && seconds >= 0, field, seconds, "is not a time of 0 s or more");
}

// 0 stands for "none"; anything else must be a frequency the sample rate can carry.
void RequireOptionalFrequency(const char* field, double hz, int sampleRate) {
    Require(hz == 0 || (hz > 0 && hz < sampleRate / 2.0), field, hz,
            "is neither 0 nor between 0 Hz and half the sample rate");
}

void Validate(const Tone& tone, int sampleRate) {
    Require(sampleRate > 0, "sampleRate", sampleRate, "is not positive");
    Require(std::isfinite(tone.duration) && tone.duration > 0, "duration", tone.duration, "is not positive");
    Require(tone.amplitude >= 0 && tone.amplitude <= 1, "amplitude", tone.amplitude, "is outside 0..1");
    RequireTime("envelope.attack", tone.envelope.attack);
    RequireTime("envelope.decay", tone.envelope.decay);
    RequireTime("envelope.release", tone.envelope.release);
    Require(tone.envelope.sustain >= 0 && tone.envelope.sustain <= 1, "envelope.sustain", tone.envelope.sustain,
            "is outside 0..1");
    // Wave returns before it uses either frequency when the waveform is Noise, so they are not
    // checked for it.
    if (tone.waveform != Waveform::Noise) {
        Require(tone.frequency > 0 && tone.frequency < sampleRate / 2.0, "frequency", tone.frequency,
                "is not between 0 Hz and half the sample rate");
        RequireOptionalFrequency("frequencyEnd", tone.frequencyEnd, sampleRate);
    }
    Require(std::isfinite(tone.tremolo.rate) && tone.tremolo.rate >= 0, "tremolo.rate", tone.tremolo.rate,
            "is not a rate of 0 Hz or more");
    Require(tone.tremolo.depth >= 0 && tone.tremolo.depth <= 1, "tremolo.depth", tone.tremolo.depth,
            "is outside 0..1");
    RequireOptionalFrequency("lowpass", tone.lowpass, sampleRate);
    RequireOptionalFrequency("lowpassEnd", tone.lowpassEnd, sampleRate);
    // Without a lowpass Soften is not run, and lowpassEnd would be ignored without a word.
    Require(tone.lowpassEnd == 0 || tone.lowpass > 0, "lowpassEnd", tone.lowpassEnd, "needs a lowpass to glide from");
}

// Attack rises from 0 to 1, decay falls to sustain, and release scales whatever level the others
// give, even when it overlaps them. With duration 1, attack 0.1, decay 0.2, sustain 0.5 and
// release 0.4, the level is 0.75 at 0.2 s and 0.5 * 0.2 / 0.4 = 0.25 at 0.8 s. A stage of length 0
// fails its comparison, so its division is not reached.
double EnvelopeLevel(const Envelope& e, double t, double duration) {
    double level = e.sustain;
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    }
    const double left = duration - t;
    if (left < e.release) level *= left / e.release;
    return level;
}

double TremoloLevel(const Tremolo& tremolo, double t) {
    if (tremolo.depth == 0) return 1;
    // Starts at full level and dips to 1 - depth halfway through each cycle: depth 0.4 swings
    // between 1 and 0.6.
    return 1 - tremolo.depth * (0.5 - 0.5 * std::cos(kTwoPi * tremolo.rate * t));
}

// A value that moves from `from` towards `to` (0: stays) evenly in pitch over `frames`
// samples: each sample multiplies it by the same ratio.
class Glide {
public:
    // From 200 to 800 over 2 samples the ratio is 2: the samples use 200 and 400, and 800 is
    // reached only after the last one.
    Glide(double from, double to, size_t frames)
        : value_(from), ratio_(to == 0 ? 1 : std::pow(to / from, 1.0 / static_cast<double>(frames))) {}
    double value() const { return value_; }
    bool steady() const { return ratio_ == 1; }
    void Next() { value_ *= ratio_; }

private:
    double value_;
    double ratio_;
};

// A small generator of its own (a linear congruential one) for repeatable noise.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed) {}
    double Next() {
        // Unsigned overflow wraps, which serves as the generator's modulus.
        state_ = state_ * 1664525u + 1013904223u;
        // Uses the upper 24 bits, as the low bits of such a generator repeat soonest. Dividing by
        // 2^23 and taking off 1 gives -1 up to just below 1.
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t state_;
};

// Smooths a saw's jump over one sample each side (polyBLEP); a bare jump folds its top
// harmonics back down as a whistle. phase and step are in cycles.
double JumpCorrection(double phase, double step) {
    // Runs from -1 to 0 after the jump, and the other branch from 0 to 1 before it. Subtracted
    // from the saw, both sides meet at 0. The two ranges cannot overlap, because a frequency below
    // half the sample rate keeps step under 0.5.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// phase + offset, both in cycles of 0..1, back into 0..1.
double Shift(double phase, double offset) {
    // Both parts are below 1, so one subtraction is enough.
    const double shifted = phase + offset;
    return shifted >= 1 ? shifted - 1 : shifted;
}

// One period of each wave over phase 0..1, every one starting at 0 and rising.
double Periodic(Waveform waveform, double phase, double step) {
    switch (waveform) {
        case Waveform::Sine: return std::sin(kTwoPi * phase);
        case Waveform::Square: return std::sin(kTwoPi * phase) >= 0 ? 1 : -1;
        case Waveform::Saw: {
            // Moves the jump to the middle of the cycle: phase 0 becomes 0.5, where the saw is 0.
            const double shifted = Shift(phase, 0.5);
            return 2 * shifted - 1 - JumpCorrection(shifted, step);
        }
        case Waveform::Triangle: return 1 - 4 * std::fabs(Shift(phase, 0.75) - 0.5);
        case Waveform::Noise: break;
    }
    return 0;
}

// The bare wave, before amplitude, envelope and tremolo.
std::vector<double> Wave(const Tone& tone, size_t frames, int sampleRate) {
    std::vector<double> wave(frames);
    NoiseSource noise(tone.seed);
    if (tone.waveform == Waveform::Noise) {
        for (double& sample : wave) sample = noise.Next();
        return wave;
    }
    Glide frequency(tone.frequency, tone.frequencyEnd, frames);
    double phase = 0;  // in cycles, 0..1
    for (double& sample : wave) {
        const double step = frequency.value() / sampleRate;
        sample = Periodic(tone.waveform, phase, step);
        // Adding up steps, rather than computing phase from the time, keeps the wave continuous
        // while the frequency glides.
        phase += step;
        phase -= std::floor(phase);
        frequency.Next();
    }
    return wave;
}

// Two one-pole low-pass stages, then back to a peak of 1.
void Soften(std::vector<double>& wave, const Tone& tone, int sampleRate) {
    Glide corner(tone.lowpass, tone.lowpassEnd, wave.size());
    // The share of the remaining distance a stage covers per sample: 1000 Hz at 48000 Hz gives
    // about 0.123.
    const auto pullAt = [sampleRate](double hz) { return 1 - std::exp(-kTwoPi * hz / sampleRate); };
    double pull = pullAt(corner.value());
    double first = 0;
    double second = 0;
    double peak = 0;
    for (double& sample : wave) {
        first += pull * (sample - first);
        second += pull * (first - second);
        sample = second;
        peak = std::max(peak, std::fabs(second));
        // A fixed corner keeps its first pull, which saves an exponential per sample.
        if (!corner.steady()) {
            corner.Next();
            pull = pullAt(corner.value());
        }
    }
    // A sine of a single sample is just 0, and dividing by its peak would give NaN.
    if (peak == 0) return;
    for (double& sample : wave) sample /= peak;
}

}  // namespace

ClipPtr SynthesizeClip(std::string name, const Tone& tone, int sampleRate) {
    Validate(tone, sampleRate);
    // At least one frame: 0.00001 s at 48000 Hz is 0.48 samples, which would round to none.
    const auto frames = static_cast<size_t>(std::max(1.0, std::round(tone.duration * sampleRate)));
    std::vector<double> wave = Wave(tone, frames, sampleRate);
    if (tone.lowpass > 0) Soften(wave, tone, sampleRate);
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) {
        // Taken from the index, so rounding errors do not build up over a long clip.
        const double t = static_cast<double>(i) / sampleRate;
        const double level = EnvelopeLevel(tone.envelope, t, tone.duration) * TremoloLevel(tone.tremolo, t);
        samples[i] = static_cast<float>(tone.amplitude * level * wave[i]);
    }
    return std::make_shared<const AudioClip>(std::move(name), 1, sampleRate, std::move(samples));
}

}  // namespace engine
