/*
 * Keeps a list of voices, each a clip with a position, and a table of the sources they belong to.
 * Mix adds the voices into a buffer, while Advance only moves their positions; both then drop the
 * finished ones. Every voice's source is in the table: Play and PlayOneShot look it up first, and
 * RemoveSource erases the voices with it. The private helpers take no lock and expect the caller
 * to hold it, since the mutex is not recursive.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument("sampleRate: " + std::to_string(sampleRate) + " is not positive");
}

const Mixer::SourceState& Mixer::Source(SourceId source) const {
    auto it = sources_.find(source);
    if (it == sources_.end()) throw std::out_of_range("source: " + std::to_string(source) + " is not in the mixer");
    return it->second;
}

Mixer::SourceState& Mixer::Source(SourceId source) {
    // as_const picks the const overload; without it this would call itself.
    return const_cast<SourceState&>(std::as_const(*this).Source(source));
}

Mixer::SourceId Mixer::AddSource() {
    std::lock_guard lock(mutex_);
    // The first id is 1, so it differs from the 0 that an unjoined AudioSource holds.
    sources_.emplace(++lastSource_, SourceState{});
    return lastSource_;
}

void Mixer::RemoveSource(SourceId source) {
    std::lock_guard lock(mutex_);
    // Called only for its exception on an unknown source, as in the calls below.
    Source(source);
    std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
    sources_.erase(source);
}

void Mixer::SetVolume(SourceId source, float volume) {
    std::lock_guard lock(mutex_);
    Source(source).volume = volume;
}

void Mixer::SetPitch(SourceId source, float pitch) {
    std::lock_guard lock(mutex_);
    Source(source).pitch = pitch;
}

void Mixer::SetLoop(SourceId source, bool loop) {
    std::lock_guard lock(mutex_);
    Source(source).loop = loop;
}

void Mixer::Play(SourceId source, ClipPtr clip) {
    if (!clip) throw std::invalid_argument("clip: null");
    std::lock_guard lock(mutex_);
    // A voice stored for an unknown source would make sources_.at throw in the next Mix, on the
    // audio thread.
    Source(source);
    // A source has at most one voice that is not a one-shot. Replacing it whole also resets its
    // position to 0.
    auto own = std::find_if(voices_.begin(), voices_.end(),
                            [source](const Voice& v) { return v.source == source && !v.oneShot; });
    if (own == voices_.end()) {
        voices_.push_back(Voice{source, std::move(clip)});
    } else {
        *own = Voice{source, std::move(clip)};
    }
}

void Mixer::PlayOneShot(SourceId source, ClipPtr clip, float volumeScale) {
    if (!clip) throw std::invalid_argument("clip: null");
    std::lock_guard lock(mutex_);
    Source(source);
    voices_.push_back(Voice{source, std::move(clip), 0, volumeScale, true});
}

void Mixer::Stop(SourceId source) {
    std::lock_guard lock(mutex_);
    Source(source);
    std::erase_if(voices_, [source](const Voice& v) { return v.source == source; });
}

bool Mixer::IsPlaying(SourceId source) const {
    std::lock_guard lock(mutex_);
    Source(source);
    return std::any_of(voices_.begin(), voices_.end(), [source](const Voice& v) { return v.source == source; });
}

void Mixer::SetListening(bool listening) {
    std::lock_guard lock(mutex_);
    listening_ = listening;
}

bool Mixer::listening() const {
    std::lock_guard lock(mutex_);
    return listening_;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = volume;
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void Mixer::MixVoice(Voice& voice, const SourceState& source, float gain, std::span<float> out) const {
    const AudioClip& clip = *voice.clip;
    const size_t length = clip.samples();
    const bool loop = source.loop && !voice.oneShot;
    // An empty clip has nothing to play, looped or not.
    if (length == 0) {
        voice.finished = true;
        return;
    }
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 in a 48000 Hz mix gives 0.5, so
    // each clip frame spans two output frames.
    const double step = static_cast<double>(source.pitch) * clip.frequency() / sampleRate_;
    // At pitch 0 the voice is kept unfinished, so IsPlaying still counts it.
    if (step <= 0) return;
    const auto end = static_cast<double>(length);
    // A looping voice always stands inside the clip, so one that stops looping plays on
    // to the clip's end.
    for (size_t frame = 0; frame < out.size() / 2 && voice.position < end; ++frame) {
        // Linear interpolation between the two clip frames around the position.
        const auto first = static_cast<size_t>(voice.position);
        // The last frame blends into frame 0 when looping, else into itself. In a looping clip of
        // 4 frames, position 3.25 gives three quarters of frame 3 and one quarter of frame 0.
        const size_t next = first + 1 < length ? first + 1 : (loop ? 0 : first);
        const auto blend = static_cast<float>(voice.position - static_cast<double>(first));
        for (int channel = 0; channel < 2; ++channel) {
            const float a = clip.Sample(first, channel);
            const float b = clip.Sample(next, channel);
            out[frame * 2 + static_cast<size_t>(channel)] += gain * (a + (b - a) * blend);
        }
        voice.position += step;
        // Keeps the fraction past the end, so 100.25 in a clip of 100 frames goes on at 0.25. fmod
        // also covers a step longer than the whole clip, where one subtraction might not be
        // enough.
        if (loop && voice.position >= end) voice.position = std::fmod(voice.position, end);
    }
    if (voice.position >= end) voice.finished = true;
}

void Mixer::AdvanceVoice(Voice& voice, const SourceState& source, size_t frames) const {
    const size_t length = voice.clip->samples();
    if (length == 0) {
        voice.finished = true;
        return;
    }
    const double step = static_cast<double>(source.pitch) * voice.clip->frequency() / sampleRate_;
    if (step <= 0) return;
    const auto end = static_cast<double>(length);
    if (voice.position < end) {
        // One jump replaces the per-frame loop. From position 90 of 100, 48 frames at step 0.5
        // reach 114: a looping voice goes on at 14, any other is finished.
        voice.position += step * static_cast<double>(frames);
        if (source.loop && !voice.oneShot) voice.position = std::fmod(voice.position, end);
    }
    if (voice.position >= end) voice.finished = true;
}

void Mixer::Advance(size_t frames) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        AdvanceVoice(voice, sources_.at(voice.source), frames);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

void Mixer::Mix(std::span<float> out) {
    // The voices add to the buffer, so it must start at zero.
    std::fill(out.begin(), out.end(), 0.0f);
    std::lock_guard lock(mutex_);
    // Silence is a gain of 0 and not a skipped loop, so unheard voices still move on and finish.
    const float heard = listening_ ? masterVolume_ : 0.0f;
    for (Voice& voice : voices_) {
        const SourceState& source = sources_.at(voice.source);
        MixVoice(voice, source, heard * source.volume * voice.volumeScale, out);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
    // Clipping waits for the full sum: 0.8 + 0.7 - 0.6 gives 0.9, while clipping after the second
    // voice would give 0.4.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace engine
