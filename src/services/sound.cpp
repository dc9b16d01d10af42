/*
 * Plays named clips from one sound bank that is created on the first Init and reused afterwards.
 * Init clears other listeners, loads the bank and then applies the player's sound switch through
 * the bank's listener. The calls that act on a clip look it up by name, and most of them treat an
 * unknown name as an error.
 */
#include "services/sound.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/resources/resources.h"
#include "services/sound_recipe.h"
#include "services/player_switches.h"
#include "util/assets.h"
#include "util/error.h"
#include "util/format.h"
#include "util/log.h"

namespace game {

void Sound::Init() {
    DestroyExtraListeners();
    LoadSounds();
    // Comes after LoadSounds, since without a listener Mute and Unmute change only the flag.
    if (PlayerSwitches::SoundIsActive()) {
        Unmute();
    } else {
        Mute();
    }
}

void Sound::PrepareClips() {
    try {
        // The result is dropped; the call is made for the loading alone. A resource error is
        // merely logged, so it does not stop the caller.
        engine::Resources::LoadAll<SoundClipAsset>(CLIPS_FOLDER);
    } catch (const engine::ResourceError& error) {
        Log::Debug(std::string("Sound.PrepareClips: ") + error.what());
    }
}

void Sound::DestroyExtraListeners() {
    // The bank's own listener is the one that stays: a second Init keeps the game audible.
    for (engine::AudioListener* listener : engine::SceneManager::Current().FindObjectsOfType<engine::AudioListener>(true)) {
        // On the first Init _listener is still empty, so every listener found goes; the bank then
        // brings its own.
        if (listener != _listener.Get()) engine::GameObject::Destroy(listener);
    }
}

void Sound::LoadSounds() {
    if (!_sounds) _sounds = Assets::CreateImmortal<SoundsManager>(BANK_PATH);
    _listener = _sounds->gameObject()->GetComponent<engine::AudioListener>();
    Error::Verify(_listener.Get() != nullptr, "Sound.LoadSounds: the sound bank {0} has no AudioListener", BANK_PATH);
}

// Silences by disabling the listener and leaves the sources alone, so Play still starts clips
// while muted.
void Sound::Mute() {
    _isMuted = true;
    if (_listener) _listener->SetEnabled(false);
}

void Sound::Unmute() {
    _isMuted = false;
    if (_listener) _listener->SetEnabled(true);
}

// Compares exact names in bank order, so the first of two equal names wins. Null means either no
// bank or no such clip.
SoundClip* Sound::Find(const std::string& name) {
    if (!_sounds) return nullptr;
    for (SoundClip& clip : _sounds->Clips()) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

SoundClip& Sound::Get(const std::string& name) {
    SoundClip* clip = Find(name);
    Error::Verify(clip != nullptr, "Sound " + name + " not found!");
    return *clip;
}

void Sound::Play(const std::string& name) {
    SoundClip& clip = Get(name);
    if (!clip.disabled) clip.source->Play();
}

// Forgives only a missing bank; once it is loaded, an unknown name fails as in Play.
void Sound::PlayIfLoaded(const std::string& name) {
    if (_sounds) Play(name);
}

// The number is appended directly, so "step" with a drawn 2 plays "step2"; numbering starts at 1.
void Sound::PlayRandomBySuffix(const std::string& name, int variationsCount) {
    Play(Format("{0}{1}", name, engine::Random::Range(1, variationsCount)));
}

// Unlike Play, an unknown name only logs a warning.
void Sound::Stop(const std::string& name) {
    SoundClip* clip = Find(name);
    if (!clip) {
        Log::Warn("Sound " + name + " not found!");
        return;
    }
    clip->source->Stop();
}

void Sound::StopAll() {
    if (!_sounds) return;
    for (SoundClip& clip : _sounds->Clips()) {
        if (clip.source && clip.source->isPlaying()) clip.source->Stop();
    }
}

bool Sound::IsPlaying(const std::string& name) { return Get(name).source->isPlaying(); }

// Reads the volume kept with the clip, whereas SetVolume writes to its source.
float Sound::GetVolume(const std::string& name) { return Get(name).volume; }

void Sound::SetVolume(const std::string& name, float volume) { Get(name).source->SetVolume(volume); }

void Sound::SetVolume(SoundClip* clip, float volume) {
    Error::Verify(clip != nullptr, "Sound not found!");
    clip->source->SetVolume(volume);
}

void Sound::SetPitch(const std::string& name, float pitch) { Get(name).source->SetPitch(pitch); }

// Lets go of the bank without destroying it; the next LoadSounds creates one again.
void Sound::Reset() {
    _sounds = nullptr;
    _listener = nullptr;
    _isMuted = false;
}

}  // namespace game
