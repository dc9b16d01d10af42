#pragma once
// Mixes the playing clips into stereo float samples. Sources are channels with a volume,
// a pitch and a loop flag; each plays one clip of its own (Play, restarted by the next
// Play) and any number of one-shots on top. The listener's state is global: while nobody
// listens the voices still advance but nothing is heard, so a clip muted half-way is heard
// again later at the point it has reached.
//
// The audio thread calls Mix; the main thread does everything else. One lock guards the
// voices, held by Mix for one buffer and by the other calls for a moment.

#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Mixer {
public:
    using SourceId = uint32_t;

    // std::invalid_argument for a rate that is not positive.
    explicit Mixer(int sampleRate = kOutputSampleRate);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    // A new source: volume 1, pitch 1, no loop. The calls below throw std::out_of_range
    // for a source that was never added or has been removed.
    SourceId AddSource();
    // Stops what it plays and forgets it.
    void RemoveSource(SourceId source);
    // Applies to what the source is playing at once.
    void SetVolume(SourceId source, float volume);
    // 1 plays at the clip's speed, 2 an octave up and twice as fast; 0 holds the voices
    // where they are, unheard.
    void SetPitch(SourceId source, float pitch);
    // The source's own clip only; one-shots never loop.
    void SetLoop(SourceId source, bool loop);

    // Starts clip from its beginning as the source's own clip, replacing the one it played.
    // std::invalid_argument for a null clip.
    void Play(SourceId source, ClipPtr clip);
    // Adds clip on top of whatever the source plays, at volumeScale times its volume.
    void PlayOneShot(SourceId source, ClipPtr clip, float volumeScale);
    // Stops the source's own clip and its one-shots.
    void Stop(SourceId source);
    bool IsPlaying(SourceId source) const;

    void SetListening(bool listening);
    bool listening() const;
    // Scales everything heard; the listener's global volume.
    void SetMasterVolume(float volume);
    float masterVolume() const;

    // Overwrites out with the next out.size() / 2 stereo frames (left, right, left, ...).
    // Sums beyond -1..1 are clipped.
    void Mix(std::span<float> out);
    // Moves playback on by frames as Mix would, without making the sound: how a run
    // without a sound device keeps its voices in time.
    void Advance(size_t frames);

private:
    struct SourceState {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };
    struct Voice {
        SourceId source;
        ClipPtr clip;
        double position = 0;  // in frames of the clip
        float volumeScale = 1;
        bool oneShot = false;
        bool finished = false;  // set by Mix, which then drops the voice
    };

    SourceState& Source(SourceId source);
    const SourceState& Source(SourceId source) const;
    void MixVoice(Voice& voice, const SourceState& source, float gain, std::span<float> out) const;
    // Moves voice on by frames at once, looping or finishing as the mix would.
    void AdvanceVoice(Voice& voice, const SourceState& source, size_t frames) const;

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::unordered_map<SourceId, SourceState> sources_;
    std::vector<Voice> voices_;
    SourceId lastSource_ = 0;
    bool listening_ = false;
    float masterVolume_ = 1;
};

}  // namespace engine
