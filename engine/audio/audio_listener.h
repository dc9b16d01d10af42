#pragma once
// The ears of the scene: sound is heard while an enabled listener is live, so disabling
// it mutes everything (clips keep playing unheard). The global volume scales all sound.

#include <memory>

#include "engine/core/component.h"

namespace engine {

class AudioSystem;

class AudioListener : public Component {
public:
    static void RegisterFields();

    AudioListener() = default;
    AudioListener(const AudioListener& other) : Component(other) {}

    // The running engine's global volume, 0..1 (clamped). NullReferenceException when no
    // audio is installed.
    static float volume();
    static void SetVolume(float volume);

protected:
    // A listener enabled before audio was installed is not counted.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<AudioSystem> audio_;  // the audio it counts in while enabled
};

}  // namespace engine
