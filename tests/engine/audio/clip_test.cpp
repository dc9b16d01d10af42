/*
 * Checks how clips are made: synthesized from a tone's settings, built from raw samples, or read
 * from WAV files. Most sounds are measured and not compared sample by sample: sign changes stand
 * for pitch, the peak for loudness, and the mean step between samples for brightness. Where the
 * level at one moment matters, a full-scale square wave is used, since each of its samples shows
 * the level directly. Bad input has to be refused, and for tones and files the message must name
 * the field or path at fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/tone.h"
#include "engine/audio/wav_clip.h"
#include "support/temp_dir.h"

namespace audiotest {
namespace {

using engine::AudioClip;
using engine::Envelope;
using engine::SynthesizeClip;
using engine::Tone;
using engine::Waveform;

// The fixed test pitches divide it evenly: 1000 Hz has 48 frames a period, 500 Hz has 96.
constexpr int kRate = 48000;

// Compares absolute values, so the negative half of a wave counts too. A clip with no samples
// gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.data()) peak = std::max(peak, std::abs(s));
    return peak;
}

// A wave changes sign twice a period, so the count measures pitch. Zero counts as positive. The
// index runs over frames, so the clip has to be mono.
int SignChanges(const AudioClip& clip) {
    int changes = 0;
    for (size_t i = 1; i < clip.samples(); ++i) changes += (clip.data()[i - 1] < 0) != (clip.data()[i] < 0);
    return changes;
}

TEST(SynthesizeClip, WavesHaveTheirPitchLengthAndPeak) {
    const Envelope flat{0, 0, 1, 0};
    const auto sine = SynthesizeClip("beep", Tone{.frequency = 1000, .duration = 0.01, .envelope = flat}, kRate);
    EXPECT_EQ(sine->name(), "beep");
    EXPECT_EQ(sine->channels(), 1);
    EXPECT_EQ(sine->frequency(), kRate);
    EXPECT_EQ(sine->samples(), 480u);
    EXPECT_NEAR(sine->length(), 0.01f, 1e-6f);
    // The tone sets no amplitude, so this also fixes the default of 0.5.
    EXPECT_NEAR(Peak(*sine), 0.5f, 1e-3f);
    // Changes at the very ends of the clip are not seen, so ten periods may show 19 and not 20.
    EXPECT_NEAR(SignChanges(*sine), 20, 1);  // ten periods

    const auto square = SynthesizeClip("buzz", Tone{.waveform = Waveform::Square, .frequency = 1000, .duration = 0.01, .amplitude = 0.25, .envelope = flat}, kRate);
    // Every sample sits at one of the two levels, so the edges have no values in between.
    EXPECT_THAT(square->data(), ::testing::Each(::testing::AnyOf(0.25f, -0.25f)));
    EXPECT_NEAR(SignChanges(*square), 20, 1);
}

// Sign changes of frames [from, from + count).
int SignChangesIn(const AudioClip& clip, size_t from, size_t count) {
    int changes = 0;
    // A change between the frame before the range and its first frame is left out. The range has
    // to lie inside the clip.
    for (size_t i = from + 1; i < from + count; ++i) changes += (clip.data()[i - 1] < 0) != (clip.data()[i] < 0);
    return changes;
}

// The mean step from one sample to the next: how much high frequency there is.
double Roughness(const AudioClip& clip, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from + 1; i < from + count; ++i) sum += static_cast<double>(std::abs(clip.data()[i] - clip.data()[i - 1]));
    // A range of count frames has count - 1 steps, so count must be at least 2.
    return sum / static_cast<double>(count - 1);
}

TEST(SynthesizeClip, SawAndTriangleStartAtSilenceAndHaveTheirPitchAndPeak) {
    for (const Waveform waveform : {Waveform::Saw, Waveform::Triangle}) {
        const auto clip = SynthesizeClip("hum", Tone{.waveform = waveform, .frequency = 500, .duration = 0.02, .amplitude = 0.4, .envelope = {0, 0, 1, 0}}, kRate);
        // A wave that began away from zero would be heard as a click.
        EXPECT_NEAR(clip->data()[0], 0, 1e-6) << static_cast<int>(waveform);
        // A saw of 96 frames a period rises by about 0.8 / 96 = 0.008 a frame, so its highest
        // sample can miss 0.4 by that much.
        EXPECT_NEAR(Peak(*clip), 0.4f, 0.01f) << static_cast<int>(waveform);
        EXPECT_NEAR(SignChanges(*clip), 20, 1) << static_cast<int>(waveform);  // ten periods
    }
}

TEST(SynthesizeClip, AGlideMovesEvenlyInPitch) {
    // 1000 Hz to 4000 Hz in a second: two octaves, so 2000 Hz half-way.
    const auto clip = SynthesizeClip("rise", Tone{.frequency = 1000, .frequencyEnd = 4000, .duration = 1, .envelope = {0, 0, 1, 0}}, kRate);
    const size_t tenMs = kRate / 100;
    EXPECT_NEAR(SignChangesIn(*clip, 0, tenMs), 20, 2);
    // 2000 Hz crosses zero 40 times in 10 ms. A glide even in hertz would be at 2500 Hz here, with
    // about 50 crossings, and would fail.
    EXPECT_NEAR(SignChangesIn(*clip, clip->samples() / 2, tenMs), 40, 2);
    EXPECT_NEAR(SignChangesIn(*clip, clip->samples() - tenMs, tenMs), 80, 2);
}

TEST(SynthesizeClip, TremoloDipsTheLevelByItsDepthAtItsRate) {
    const Tone tone{.waveform = Waveform::Square, .frequency = 100, .duration = 1, .amplitude = 1.0, .envelope = {0, 0, 1, 0}, .tremolo = {.rate = 2, .depth = 0.5}};
    // At 1000 frames a second one frame is one millisecond, so 0.125 s is frame 125.
    const auto clip = SynthesizeClip("beat", tone, 1000);
    struct Case {
        double time, level;
    };
    // At 2 dips a second the level returns to 1 every 0.5 s and is lowest half-way, at 0.25 s and
    // 0.75 s, where depth 0.5 leaves 0.5.
    for (const Case& c : {Case{0, 1}, Case{0.125, 0.75}, Case{0.25, 0.5}, Case{0.5, 1}, Case{0.75, 0.5}}) {
        const auto frame = static_cast<size_t>(c.time * 1000);
        EXPECT_NEAR(std::abs(clip->data()[frame]), c.level, 1e-6) << "at " << c.time << " s";
    }
}

TEST(SynthesizeClip, ALowPassSoftensTheWaveAndKeepsItsPeak) {
    Tone hiss{.waveform = Waveform::Noise, .duration = 0.5, .amplitude = 0.6, .envelope = {0, 0, 1, 0}};
    const auto raw = SynthesizeClip("raw", hiss, kRate);
    // The same tone is used again, so the low-pass alone accounts for any difference from the raw
    // noise.
    hiss.lowpass = 300;
    const auto rumble = SynthesizeClip("rumble", hiss, kRate);
    // Filtering takes level out of noise, so a peak still at 0.6 means that the result is brought
    // back up to the amplitude.
    EXPECT_NEAR(Peak(*rumble), 0.6f, 1e-5f);
    const size_t all = rumble->samples();
    EXPECT_LT(Roughness(*rumble, 0, all), Roughness(*raw, 0, all) / 20);

    // Opening up from 200 Hz to 8 kHz: the end is far brighter than the start.
    hiss.lowpass = 200;
    hiss.lowpassEnd = 8000;
    const auto whoosh = SynthesizeClip("whoosh", hiss, kRate);
    // The clips last equally long, so the frame count taken from the rumble fits the whoosh too.
    const size_t tenth = all / 10;
    EXPECT_GT(Roughness(*whoosh, all - tenth, tenth), 5 * Roughness(*whoosh, 0, tenth));
}

TEST(SynthesizeClip, NoiseRepeatsForItsSeedAndStaysInRange) {
    Tone noise{.waveform = Waveform::Noise, .duration = 0.05, .amplitude = 0.8, .envelope = {0, 0, 1, 0}, .seed = 7};
    const auto a = SynthesizeClip("hiss", noise);
    const auto b = SynthesizeClip("hiss", noise);
    noise.seed = 8;
    const auto c = SynthesizeClip("hiss", noise);
    EXPECT_EQ(a->data(), b->data());
    EXPECT_NE(a->data(), c->data());
    EXPECT_LE(Peak(*a), 0.8f);
    // The seed is fixed, so this lower bound cannot pass on one run and fail on the next.
    EXPECT_GT(Peak(*a), 0.7f);
    double mean = 0;
    for (float s : a->data()) mean += static_cast<double>(s);
    // A mean near 0 shows that the noise swings evenly around silence, with no constant offset.
    EXPECT_NEAR(mean / static_cast<double>(a->samples()), 0, 0.05);
}

TEST(SynthesizeClip, EnvelopeShapesTheLevel) {
    // A full-scale square wave shows the envelope's level in every sample.
    const Tone tone{.waveform = Waveform::Square, .frequency = 10, .duration = 0.5, .amplitude = 1.0, .envelope = {0.1, 0.1, 0.5, 0.1}};
    const auto clip = SynthesizeClip("env", tone, 1000);
    struct Case {
        double time, level;
    };
    // The attack climbs to 1 by 0.1 s, so 0.05 s gives 0.5. The decay falls to 0.5 by 0.2 s,
    // passing 0.75 half-way. The release takes the last 0.1 s, from 0.5 to 0, so 0.45 s gives
    // 0.25.
    for (const Case& c : {Case{0.05, 0.5}, Case{0.15, 0.75}, Case{0.3, 0.5}, Case{0.45, 0.25}}) {
        const auto frame = static_cast<size_t>(c.time * 1000);
        EXPECT_NEAR(std::abs(clip->data()[frame]), c.level, 1e-6) << "at " << c.time << " s";
    }
}

TEST(SynthesizeClip, BadTonesNameTheField) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::function<void(Tone&)> spoil;
        std::string field;
    };
    // Pitches have to stay below half the sample rate, so 24000 Hz is already refused at 48000.
    // The nan cases matter because every ordering comparison with nan is false, and a plain "less
    // than zero" test would let it through.
    const std::vector<Case> cases = {
        {[](Tone& t) { t.duration = 0; }, "duration"},
        {[nan](Tone& t) { t.duration = nan; }, "duration"},
        {[](Tone& t) { t.frequency = kRate / 2; }, "frequency"},
        {[](Tone& t) { t.waveform = Waveform::Square, t.frequency = -5; }, "frequency"},
        {[](Tone& t) { t.amplitude = 1.5; }, "amplitude"},
        {[](Tone& t) { t.envelope.attack = -1; }, "envelope.attack"},
        {[](Tone& t) { t.envelope.sustain = 2; }, "envelope.sustain"},
        {[nan](Tone& t) { t.waveform = Waveform::Noise, t.envelope.release = nan; }, "envelope.release"},
        {[](Tone& t) { t.frequencyEnd = kRate; }, "frequencyEnd"},
        {[](Tone& t) { t.waveform = Waveform::Saw, t.frequencyEnd = -1; }, "frequencyEnd"},
        {[](Tone& t) { t.tremolo.rate = -2; }, "tremolo.rate"},
        {[](Tone& t) { t.tremolo.depth = 1.5; }, "tremolo.depth"},
        {[nan](Tone& t) { t.lowpass = nan; }, "lowpass"},
        {[](Tone& t) { t.lowpassEnd = 500; }, "lowpassEnd"},  // nothing to glide from
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh tone, so a bad field from an earlier case cannot cause the
        // error.
        Tone tone;
        c.spoil(tone);
        try {
            SynthesizeClip("bad", tone, kRate);
            // Unlike FAIL(), this records the failure and goes on with the remaining cases.
            ADD_FAILURE() << "accepted a bad " << c.field;
        } catch (const std::invalid_argument& e) {
            // The colon keeps a message about "frequencyEnd" from passing for one about
            // "frequency".
            EXPECT_THAT(e.what(), ::testing::StartsWith(c.field + ":"));
        }
    }
    EXPECT_THROW(SynthesizeClip("bad", Tone{}, 0), std::invalid_argument);
}

TEST(AudioClip, RefusesShapesItCannotPlay) {
    // In turn: more than two channels, a rate of zero, and three samples that do not fill whole
    // stereo frames.
    EXPECT_THROW(AudioClip("x", 3, kRate, {0, 0, 0}), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 1, 0, {0}), std::invalid_argument);
    EXPECT_THROW(AudioClip("x", 2, kRate, {0, 0, 0}), std::invalid_argument);
}

// A PCM WAV file of 16-bit samples.
void WriteWav(const std::filesystem::path& path, int channels, int rate, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    // Copies the bytes as they lie in memory. WAV numbers are little-endian, so this needs a
    // little-endian machine.
    const auto put32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts all that follows this field: 4 bytes of "WAVE", 24 for the format chunk, 8 for the
    // data header, then the samples.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The size of the fields up to the data chunk: 2 + 2 + 4 + 4 + 2 + 2 = 16.
    put32(16);
    put16(1);
    put16(static_cast<uint16_t>(channels));
    put32(static_cast<uint32_t>(rate));
    // Bytes a second: 24000 mono frames of 2 bytes give 48000.
    put32(static_cast<uint32_t>(rate * channels * 2));
    put16(static_cast<uint16_t>(channels * 2));
    put16(16);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST(LoadWavClip, ConvertsToFloatAtTheMixersRate) {
    engine_test::TempDir dir;
    const auto mono = dir.Path() / "tick.wav";
    // 2400 frames at 24000 Hz last 0.1 s, and 16384 of 32768 is half of full scale.
    WriteWav(mono, 1, 24000, std::vector<int16_t>(2400, 16384));
    const auto clip = engine::LoadWavClip(mono);
    EXPECT_EQ(clip->name(), "tick");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), engine::kOutputSampleRate);
    // The length in seconds survives the change of rate. The margin leaves room for a few frames
    // more or less from resampling.
    EXPECT_NEAR(clip->length(), 0.1f, 0.002f);
    // Read from the middle, away from the ends, where resampling may blend the sound with silence.
    EXPECT_NEAR(clip->Sample(clip->samples() / 2, 0), 0.5f, 1e-3f);

    const auto stereo = dir.Path() / "pan.wav";
    std::vector<int16_t> frames;
    // 8192 of 32768 is 0.25. Opposite signs would show up swapped or mixed channels.
    for (int i = 0; i < 480; ++i) frames.insert(frames.end(), {8192, -8192});
    WriteWav(stereo, 2, engine::kOutputSampleRate, frames);
    const auto panned = engine::LoadWavClip(stereo);
    EXPECT_EQ(panned->channels(), 2);
    // The file already has the output rate, so the frame count has to stay exact.
    EXPECT_EQ(panned->samples(), 480u);
    EXPECT_NEAR(panned->Sample(100, 0), 0.25f, 1e-3f);
    EXPECT_NEAR(panned->Sample(100, 1), -0.25f, 1e-3f);
}

TEST(LoadWavClip, UnreadableFilesNameThemselves) {
    engine_test::TempDir dir;
    const auto garbage = dir.Path() / "garbage.wav";
    engine_test::WriteText(garbage, "not a sound");
    // A link to an endless device is refused before SDL reads from it.
    const auto endless = dir.Path() / "endless.wav";
    std::filesystem::create_symlink("/dev/zero", endless);
    // Three ways to fail, a missing file, content that is not a WAV and a link to a device, and
    // each has to end in a runtime_error with the path in it.
    for (const auto& path : {dir.Path() / "missing.wav", garbage, endless}) {
        try {
            engine::LoadWavClip(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(path.string()));
        }
    }
}

}  // namespace
}  // namespace audiotest
