#pragma once
// Makes the audio sources and the listener nameable in templates.

namespace engine {

void RegisterAudioComponents();

}  // namespace engine
