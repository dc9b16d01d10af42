#include "services/sound.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "services/player_switches.h"
#include "util/assets.h"
#include "util/error.h"
#include "util/format.h"
#include "util/log.h"

namespace game {

void Sound::Init() {
    DestroyExtraListeners();
    LoadSounds();
    if (SoundSwitchIsOn()) {
        Unmute();
    } else {
        Mute();
    }
}

void Sound::DestroyExtraListeners() {
    // The bank's own listener is the one that stays: a second Init keeps the game audible.
    for (engine::AudioListener* listener : engine::SceneManager::Current().FindObjectsOfType<engine::AudioListener>(true)) {
        if (listener != listener_.Get()) engine::GameObject::Destroy(listener);
    }
}

void Sound::LoadSounds() {
    if (!sounds_) sounds_ = Assets::CreateImmortal<SoundsManager>(BANK_PATH);
    listener_ = sounds_->gameObject()->GetComponent<engine::AudioListener>();
    Error::Verify(listener_.Get() != nullptr, "Sound.LoadSounds: the sound bank {0} has no AudioListener", BANK_PATH);
}

void Sound::Mute() {
    isMuted_ = true;
    if (listener_) listener_->SetEnabled(false);
}

void Sound::Unmute() {
    isMuted_ = false;
    if (listener_) listener_->SetEnabled(true);
}

SoundClip* Sound::Find(const std::string& name) {
    if (!sounds_) return nullptr;
    for (SoundClip& clip : sounds_->Clips()) {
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

void Sound::PlayRandomBySuffix(const std::string& name, int variationsCount) {
    Play(Format("{0}{1}", name, engine::Random::Range(1, variationsCount)));
}

void Sound::Stop(const std::string& name) {
    SoundClip* clip = Find(name);
    if (!clip) {
        Log::Warn("Sound " + name + " not found!");
        return;
    }
    clip->source->Stop();
}

void Sound::StopAll() {
    if (!sounds_) return;
    for (SoundClip& clip : sounds_->Clips()) {
        if (clip.source && clip.source->isPlaying()) clip.source->Stop();
    }
}

bool Sound::IsPlaying(const std::string& name) { return Get(name).source->isPlaying(); }

float Sound::GetVolume(const std::string& name) { return Get(name).volume; }

void Sound::SetVolume(const std::string& name, float volume) { Get(name).source->SetVolume(volume); }

void Sound::SetVolume(SoundClip* clip, float volume) {
    Error::Verify(clip != nullptr, "Sound not found!");
    clip->source->SetVolume(volume);
}

void Sound::SetPitch(const std::string& name, float pitch) { Get(name).source->SetPitch(pitch); }

void Sound::Reset() {
    sounds_ = nullptr;
    listener_ = nullptr;
    isMuted_ = false;
}

}  // namespace game
