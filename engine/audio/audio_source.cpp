/*
 * Keeps a source's settings in its own fields and mirrors them into a mixer channel made the first
 * time something plays. Play and PlayOneShot pass CanPlay, then reach the mixer through Channel,
 * which joins on demand. The setters and Stop go through Joined, so before the first play they
 * touch no audio.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/templates/component_registry.h"

namespace engine {

AudioSource::~AudioSource() {
    if (Mixer* mixer = Joined()) mixer->RemoveSource(channel_);
}

Mixer* AudioSource::Joined() const {
    auto audio = audio_.lock();
    return audio ? &audio->mixer() : nullptr;
}

// The new channel starts with the mixer's defaults, so settings made before joining are pushed
// into it here. audio_ is set last because Joined treats it as the sign that channel_ is valid. If
// the audio once joined is gone, the same path replaces the old channel id with one from the
// current audio.
Mixer& AudioSource::Channel() {
    if (Mixer* mixer = Joined()) return *mixer;
    auto audio = AudioSystem::Current();
    Mixer& mixer = audio->mixer();
    channel_ = mixer.AddSource();
    mixer.SetVolume(channel_, volume_);
    mixer.SetPitch(channel_, pitch_);
    mixer.SetLoop(channel_, loop_);
    audio_ = audio;
    return mixer;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Mixer* mixer = Joined()) mixer->SetVolume(channel_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    if (Mixer* mixer = Joined()) mixer->SetPitch(channel_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (Mixer* mixer = Joined()) mixer->SetLoop(channel_, loop_);
}

bool AudioSource::isPlaying() const {
    const Mixer* mixer = Joined();
    return mixer && mixer->IsPlaying(channel_);
}

bool AudioSource::CanPlay(const char* operation) const {
    if (isActiveAndEnabled()) return true;
    const std::string where = gameObject() ? gameObject()->name() : std::string("no object");
    LogWarning(std::string("AudioSource.") + operation + ": the source on " + where +
               " is disabled or inactive; nothing plays.");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip_) {
        LogWarning("AudioSource.Play: the source on " + gameObject()->name() + " has no clip.");
        return;
    }
    Channel().Play(channel_, clip_);
}

// Drops the one-shots along with the clip. A source that never played has no channel and nothing
// to stop.
void AudioSource::Stop() {
    if (Mixer* mixer = Joined()) mixer->Stop(channel_);
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
    // Checked before CanPlay, so a null clip throws on a disabled source too.
    if (!clip) throw std::invalid_argument("clip: null");
    if (!CanPlay("PlayOneShot")) return;
    Channel().PlayOneShot(channel_, std::move(clip), volumeScale);
}

void AudioSource::OnEnable() {
    // A source without a clip stays quiet here, while an explicit Play would log a warning.
    if (!playOnAwake_ || !clip_) return;
    // A scene's sounds must not stop it from running: no audio means no sound here.
    if (!AudioSystem::Find()) {
        LogError("AudioSource: " + gameObject()->name() + " plays on awake, but no audio is installed.");
        return;
    }
    Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::RegisterFields() {
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake);
}

}  // namespace engine
