/*
 * Registers both audio component types with the template registry, one call per type.
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioComponents() {
    AudioSource::RegisterFields();
    AudioListener::RegisterFields();
}

}  // namespace engine
