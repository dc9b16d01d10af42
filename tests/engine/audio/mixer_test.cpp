/*
 * Checks the mixer by feeding it short clips whose samples are known and comparing the floats it
 * mixes with values worked out by hand. Constant clips show gain and summing, while ramp clips
 * show the playback position, because a ramp's value gives the position it was read from. Pulling
 * output moves playback on, so within a test each pull starts where the last one ended and the
 * order of calls matters. Sources are addressed by the id AddSource returns, and the tests also
 * cover looping, one-shots, silence while nobody listens, and the exceptions for bad input.
 */
#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/audio_fixture.h"

namespace audiotest {
namespace {

using engine::Mixer;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Members are built in declaration order, so mixer has to stand above source, whose initialiser
// already calls it. The constructor body then turns listening on, since a mixer without a listener
// puts out silence.
class MixerTest : public ::testing::Test {
protected:
    MixerTest() { mixer.SetListening(true); }
    Mixer mixer;
    Mixer::SourceId source = mixer.AddSource();
};

TEST_F(MixerTest, VolumesMultiplyOnBothChannels) {
    struct Case {
        // The heard level is the clip's 0.5 times the three factors: with source 0.5 and master
        // 0.5 that is 0.5 x 0.5 x 0.5 = 0.125.
        float sourceVolume, masterVolume, oneShotScale, heard;
    };
    for (const Case& c : {Case{1, 1, 1, 0.5f}, Case{0.5f, 1, 1, 0.25f}, Case{0.5f, 0.5f, 1, 0.125f},
                          Case{1, 1, 0.5f, 0.25f}, Case{0, 1, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.sourceVolume << " x " << c.masterVolume << " x " << c.oneShotScale);
        mixer.SetVolume(source, c.sourceVolume);
        mixer.SetMasterVolume(c.masterVolume);
        mixer.PlayOneShot(source, ConstantClip(0.5f, 8), c.oneShotScale);
        // 16 floats are 8 stereo frames, the full length of the one-shot, so nothing of it is left
        // to add to the next case.
        std::vector<float> stereo(16);
        mixer.Mix(stereo);
        EXPECT_THAT(stereo, Each(FloatNear(c.heard, 1e-6f)));
    }
}

TEST_F(MixerTest, PitchAndClipRateResample) {
    struct Case {
        int clipRate;
        float pitch;
        // The position moves by pitch x clipRate / output rate per output frame. Half the rate at
        // pitch 4 gives steps of 2, and half the rate at pitch 1 gives steps of 0.5, where the
        // value lies midway between two samples.
        std::vector<float> firstFrames;  // of a 16-frame ramp: value = position / 16
    };
    const int rate = engine::kOutputSampleRate;
    for (const Case& c : {Case{rate, 1, {0, 1, 2, 3}}, Case{rate, 2, {0, 2, 4, 6}},
                          Case{rate, 0.5f, {0, 0.5f, 1, 1.5f}}, Case{rate / 2, 1, {0, 0.5f, 1, 1.5f}},
                          Case{rate / 2, 4, {0, 2, 4, 6}}}) {
        SCOPED_TRACE(testing::Message() << "clip rate " << c.clipRate << ", pitch " << c.pitch);
        mixer.SetPitch(source, c.pitch);
        // Play starts again at position 0, which keeps the cases independent although they share
        // one source.
        mixer.Play(source, RampClip(16, c.clipRate));
        std::vector<float> expected;
        for (float position : c.firstFrames) expected.push_back(position / 16);
        EXPECT_THAT(PullLeft(mixer, 4), Pointwise(FloatNear(1e-6f), expected));
    }
}

TEST_F(MixerTest, PitchChangeReachesAPlayingClip) {
    mixer.Play(source, RampClip(16));
    PullLeft(mixer, 2);
    // Two frames at pitch 1 leave the position at 2. The new pitch sets the step from there on,
    // giving 2, 5 and 8 without a restart.
    mixer.SetPitch(source, 3);
    EXPECT_THAT(PullLeft(mixer, 3), Pointwise(FloatNear(1e-6f), std::vector<float>{2 / 16.f, 5 / 16.f, 8 / 16.f}));
}

TEST_F(MixerTest, LoopWrapsAndAClipWithoutLoopEnds) {
    mixer.SetLoop(source, true);
    mixer.Play(source, RampClip(4));
    // Ten frames of a 4-frame loop go round twice and stop at position 2, where the part below
    // picks up with 2/4 and 3/4.
    EXPECT_THAT(PullLeft(mixer, 10), Pointwise(FloatNear(1e-6f), Ramp(0, 10, 4)));
    EXPECT_TRUE(mixer.IsPlaying(source));

    mixer.SetLoop(source, false);
    // It plays on to the clip's end, then stops.
    EXPECT_THAT(PullLeft(mixer, 4), Pointwise(FloatNear(1e-6f), std::vector<float>{0.5f, 0.75f, 0, 0}));
    EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, PlayRestartsAndStopSilences) {
    mixer.Play(source, RampClip(8));
    PullLeft(mixer, 3);
    mixer.Play(source, RampClip(8));
    // Without the restart the second Play would go on at 3/8 instead of 0.
    EXPECT_THAT(PullLeft(mixer, 2), Pointwise(FloatNear(1e-6f), Ramp(0, 2, 8)));
    // The one-shot still has its 8 frames to give when Stop is called, so the silence below shows
    // that Stop drops one-shots as well as the main clip.
    mixer.PlayOneShot(source, ConstantClip(0.5f, 8), 1);
    mixer.Stop(source);
    EXPECT_FALSE(mixer.IsPlaying(source));
    EXPECT_THAT(PullLeft(mixer, 4), Each(0.0f));
}

TEST_F(MixerTest, NobodyListeningIsSilenceWhilePlaybackMovesOn) {
    mixer.SetLoop(source, true);
    mixer.Play(source, RampClip(16));
    PullLeft(mixer, 4);
    mixer.SetListening(false);
    EXPECT_THAT(PullLeft(mixer, 4), Each(0.0f));
    EXPECT_TRUE(mixer.IsPlaying(source));
    mixer.SetListening(true);
    // Four frames were heard and four passed in silence, so the ramp resumes at 8. A mixer that
    // paused while nobody listened would resume at 4.
    EXPECT_THAT(PullLeft(mixer, 4), Pointwise(FloatNear(1e-6f), Ramp(8, 4, 16)));
}

// Moving on without mixing lands where mixing the same frames would have.
TEST_F(MixerTest, AdvanceMovesPlaybackOnAsMixingWould) {
    mixer.SetLoop(source, true);
    mixer.Play(source, RampClip(16));
    mixer.Advance(6);
    EXPECT_THAT(PullLeft(mixer, 4), Pointwise(FloatNear(1e-6f), Ramp(6, 4, 16)));
    mixer.Advance(20);  // from 10 past the end: the loop wraps to 14
    EXPECT_THAT(PullLeft(mixer, 2), Pointwise(FloatNear(1e-6f), Ramp(14, 2, 16)));
    // Reading positions 14 and 15 brought the loop round to 0, so the 16-frame clip now has a full
    // pass left: 15 frames keep it playing and one more ends it.
    mixer.SetLoop(source, false);
    mixer.Advance(15);
    EXPECT_TRUE(mixer.IsPlaying(source));
    mixer.Advance(1);  // the clip's last frame: it ends
    EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, OneShotsSumOnTopAndNeverLoop) {
    mixer.SetLoop(source, true);
    mixer.Play(source, ConstantClip(0.2f, 4));
    mixer.PlayOneShot(source, ConstantClip(0.3f, 2), 1);
    mixer.PlayOneShot(source, ConstantClip(0.3f, 2), 1);
    // 0.2 + 0.3 + 0.3 = 0.8 while the one-shots last. After their 2 frames the looping clip is
    // left alone at 0.2, so the source's loop flag does not reach them.
    EXPECT_THAT(PullLeft(mixer, 4), Pointwise(FloatNear(1e-6f), std::vector<float>{0.8f, 0.8f, 0.2f, 0.2f}));
}

TEST_F(MixerTest, SumsBeyondFullScaleAreClipped) {
    for (float value : {0.8f, 0.8f}) mixer.PlayOneShot(source, ConstantClip(value, 2), 1);
    mixer.PlayOneShot(mixer.AddSource(), ConstantClip(-0.9f, 2), 1);
    // The limit applies to the final sum: 0.8 + 0.8 - 0.9 = 0.7. Clipping each source first would
    // give 1.0 - 0.9 = 0.1.
    EXPECT_THAT(PullLeft(mixer, 2), Pointwise(FloatNear(1e-6f), std::vector<float>{0.7f, 0.7f}));
    for (float value : {0.8f, 0.8f}) mixer.PlayOneShot(source, ConstantClip(value, 2), 1);
    // The earlier one-shots are used up by now, so this is 1.6 brought down to exactly 1.
    EXPECT_THAT(PullLeft(mixer, 2), ElementsAreArray({1.0f, 1.0f}));
}

TEST_F(MixerTest, StereoClipsKeepTheirSides) {
    // Samples are interleaved left, right, so these four make two frames. The values are exact in
    // binary, which allows a comparison without tolerance.
    mixer.Play(source, std::make_shared<const engine::AudioClip>("lr", 2, engine::kOutputSampleRate,
                                                                std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}));
    std::vector<float> stereo(4);
    mixer.Mix(stereo);
    EXPECT_THAT(stereo, ElementsAreArray({0.25f, -0.5f, 0.25f, -0.5f}));
}

TEST_F(MixerTest, AnEmptyClipEndsEvenWhenLooping) {
    mixer.SetLoop(source, true);
    // A clip of no frames has no position to wrap to, so it has to end whatever the loop flag
    // says.
    mixer.Play(source, MonoClip({}));
    EXPECT_THAT(PullLeft(mixer, 4), Each(0.0f));
    EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, BadSourcesAndClipsAreRefused) {
    EXPECT_THROW(Mixer(0), std::invalid_argument);
    EXPECT_THROW(mixer.Play(source, nullptr), std::invalid_argument);
    EXPECT_THROW(mixer.PlayOneShot(source, nullptr, 1), std::invalid_argument);
    // The source is removed last because the null clip checks above need a valid id. From here on
    // the same id is out of range.
    mixer.RemoveSource(source);
    EXPECT_THROW(mixer.Play(source, ConstantClip(0.1f, 1)), std::out_of_range);
    EXPECT_THROW(mixer.IsPlaying(source), std::out_of_range);
}

}  // namespace
}  // namespace audiotest
