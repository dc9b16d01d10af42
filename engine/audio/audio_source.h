#pragma once
// A component that plays clips: its own clip (Play, Stop, loop) and one-shots on top,
// at its volume and pitch. It joins the running engine's audio the first time it plays.
// Enabling it with playOnAwake plays its clip; disabling it stops what it plays.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

// What templates set on an AudioSource. Its copy constructor copies all of it at once and
// none of the running state.
struct AudioSourceFields {
protected:
    ClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
};

class AudioSource : public Component, public AudioSourceFields {
public:
    static void RegisterFields();

    AudioSource() = default;
    // A copy has the settings and plays nothing.
    AudioSource(const AudioSource& other) : Component(other), AudioSourceFields(other) {}
    ~AudioSource() override;

    const ClipPtr& clip() const { return clip_; }
    // Used by the next Play; what is playing goes on.
    void SetClip(ClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to 0..3; 1 is the clip's own speed
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // The source's clip or one of its one-shots is sounding.
    bool isPlaying() const;
    // Starts the clip from its beginning. Without a clip, or on a source that is not
    // enabled and active, nothing plays and a warning says why. NullReferenceException
    // when the running engine has no audio installed.
    void Play();
    void Stop();
    // Plays clip once over whatever the source plays, at volumeScale times its volume.
    // std::invalid_argument for a null clip.
    void PlayOneShot(ClipPtr clip, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The mixer and this source's channel in it, joining the running engine's audio
    // first when needed.
    Mixer& Channel();
    // The mixer once joined (and while that audio lives), else null.
    Mixer* Joined() const;
    bool CanPlay(const char* operation) const;

    std::weak_ptr<AudioSystem> audio_;
    Mixer::SourceId channel_ = 0;
};

}  // namespace engine
