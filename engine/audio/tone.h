#pragma once
// Clips made in code: the game has no sound files yet, so its cues are tones.

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// Saw and square are buzzy with harmonics (an engine's body); triangle is a soft hum
// between them and a sine; noise is a hiss, or a rumble once low-passed.
enum class Waveform { Sine, Square, Noise, Saw, Triangle };

// Seconds and a level: the attack rises from 0 to full, the decay falls to the sustain
// level, which holds until the release brings it to 0 at the clip's end.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double sustain = 1;
    double release = 0.02;
};

// A steady wobble of the level, like an engine's firing or a propeller's beat: from full
// the level dips by depth (0..1) and back, rate times a second.
struct Tremolo {
    double rate = 0;  // Hz; 0 for none
    double depth = 0;
};

struct Tone {
    Waveform waveform = Waveform::Sine;
    double frequency = 440;  // Hz at the start; noise has none
    // The frequency reached at the end, glided to evenly in pitch (a rise, a fall); 0
    // holds the start frequency.
    double frequencyEnd = 0;
    double duration = 0.2;   // seconds
    double amplitude = 0.5;  // the peak, 0..1
    Envelope envelope;
    Tremolo tremolo{};
    // Softens what lies above this many Hz (two gentle one-pole stages), turning noise into
    // a rumble or a whoosh and a buzz into a hum; 0 leaves the wave as it is. The softened
    // wave is brought back to full scale, so amplitude stays its peak.
    double lowpass = 0;
    // Where the low-pass corner has glided to by the end (a whoosh opening up); 0 holds it.
    double lowpassEnd = 0;
    // Noise only: the same seed gives the same noise. Noise never draws on the game's
    // shared random generator, so making a sound leaves a seeded run unchanged.
    uint32_t seed = 1;
};

// A mono clip of the tone. std::invalid_argument naming the field when a time or rate is
// negative or not finite, the duration or sample rate is not positive, the amplitude,
// sustain or tremolo depth is outside 0..1, a frequency (of a sine, square, saw or
// triangle) or low-pass corner lies at or above half the sample rate, or lowpassEnd is
// given without a lowpass.
ClipPtr SynthesizeClip(std::string name, const Tone& tone, int sampleRate = kOutputSampleRate);

}  // namespace engine
