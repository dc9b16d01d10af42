#pragma once
// Clips made in code: the game has no sound files yet, so its cues are tones.

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class Waveform { Sine, Square, Noise };

// Seconds and a level: the attack rises from 0 to full, the decay falls to the sustain
// level, which holds until the release brings it to 0 at the clip's end.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double sustain = 1;
    double release = 0.02;
};

struct Tone {
    Waveform waveform = Waveform::Sine;
    double frequency = 440;  // Hz; noise has none
    double duration = 0.2;   // seconds
    double amplitude = 0.5;  // the peak, 0..1
    Envelope envelope;
    // Noise only: the same seed gives the same noise. Noise never draws on the game's
    // shared random generator, so making a sound leaves a seeded run unchanged.
    uint32_t seed = 1;
};

// A mono clip of the tone. std::invalid_argument naming the field when a time is negative
// or not finite, the duration or sample rate is not positive, the amplitude or sustain is
// outside 0..1, or a sine or square lies at or above half the sample rate.
ClipPtr SynthesizeClip(std::string name, const Tone& tone, int sampleRate = kOutputSampleRate);

}  // namespace engine
