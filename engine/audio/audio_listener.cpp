/*
 * Ties enabled listeners to the running engine's audio, which is heard while its listener count is
 * above zero. Enabling remembers the audio it was counted in, so disabling takes back that one
 * count, or nothing if none was made.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/templates/component_registry.h"

namespace engine {

float AudioListener::volume() { return AudioSystem::Current()->mixer().masterVolume(); }

void AudioListener::SetVolume(float volume) {
    AudioSystem::Current()->mixer().SetMasterVolume(std::clamp(volume, 0.0f, 1.0f));
}

void AudioListener::OnEnable() {
    auto audio = AudioSystem::Find();
    if (!audio) return;
    audio->AddListener();
    audio_ = audio;
}

void AudioListener::OnDisable() {
    if (auto audio = audio_.lock()) audio->RemoveListener();
    audio_.reset();
}

void AudioListener::RegisterFields() {
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine
