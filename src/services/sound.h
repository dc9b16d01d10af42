#pragma once
// Plays the named clips of the one sound bank ("Main/SoundsManager", kept across scenes)
// and mutes all sound through the bank's listener. Clips are found by exact name; every
// by-name call except Stop throws GameException "Sound <name> not found!" for a name the
// bank does not have (or before Init, when there is no bank).

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "services/sounds_manager.h"

namespace game {

class Sound {
public:
    static constexpr const char* BANK_PATH = "Main/SoundsManager";
    static constexpr const char* CLIPS_FOLDER = "Sounds";

    // Start-up: removes every other listener, creates the bank when there is none yet,
    // and mutes or unmutes as the player's sound switch says.
    static void Init();
    // Starts synthesizing every cue of the game's sound folder on the task pool, so that
    // the bank, made later by Init, finds them ready or nearly. A cue that cannot be
    // loaded is left for the bank to report where it names it.
    static void PrepareClips();
    static void DestroyExtraListeners();
    static void LoadSounds();

    // Muted, clips play on unheard; unmuted, they are heard where they have got to.
    static void Mute();
    static void Unmute();
    static bool IsMuted() { return _isMuted; }

    static void Play(const std::string& name);
    // Play, or nothing at all while no bank is loaded (screens shown before start-up has
    // made it, or without one in tests); a name the loaded bank lacks still throws.
    static void PlayIfLoaded(const std::string& name);
    // Plays "<name><n>" for n drawn from 1 up to, not including, variationsCount.
    static void PlayRandomBySuffix(const std::string& name, int variationsCount);
    // A missing name only logs a warning.
    static void Stop(const std::string& name);
    static void StopAll();
    static bool IsPlaying(const std::string& name);
    // The clip's authored volume.
    static float GetVolume(const std::string& name);
    static void SetVolume(const std::string& name, float volume);
    // GameException "Sound not found!" for a null clip.
    static void SetVolume(SoundClip* clip, float volume);
    static void SetPitch(const std::string& name, float pitch);

    static SoundsManager* Bank() { return _sounds.Get(); }
    // Forgets the bank (which stays where it is) and the mute state (tests).
    static void Reset();

private:
    static SoundClip* Find(const std::string& name);
    static SoundClip& Get(const std::string& name);

    static inline engine::Ref<SoundsManager> _sounds;
    static inline engine::Ref<engine::AudioListener> _listener;
    static inline bool _isMuted = false;
};

}  // namespace game
