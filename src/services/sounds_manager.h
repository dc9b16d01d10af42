#pragma once
// The sound bank: a component whose authored list of clips becomes one audio source per
// clip on its own object when it is created. Authored as
//
//   "sounds": [{"name": "TrafficLight1", "clip": "@res:Sounds/TrafficLight1",
//               "volume": 0.8, "pitch": 1, "loop": false, "disabled": false}]
//
// where name and clip are required and the rest default to 1, 1, false, false.

#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class FieldSource;
}

namespace game {

struct SoundClip {
    std::string name;  // what callers play it by
    engine::ClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool disabled = false;  // found by name, never started
    engine::Ref<engine::AudioSource> source;  // made when the bank is created
};

// Reads one authored entry; a template fault names the entry's key at fault.
void ReadTemplateValue(const engine::FieldSource& source, SoundClip& out);
// The authored members; the source is the bank's own.
inline auto TemplateMembers(SoundClip& sound) {
    return std::tie(sound.name, sound.clip, sound.volume, sound.pitch, sound.loop, sound.disabled);
}

// What templates set on a SoundsManager. Its copy constructor copies all of it at once
// and none of the running state.
struct SoundsManagerFields {
    std::vector<SoundClip> sounds;
};

class SoundsManager : public engine::Component, public SoundsManagerFields {
public:
    static void RegisterFields();

    SoundsManager() = default;
    // A copy has the authored clips and no sources yet.
    SoundsManager(const SoundsManager& other);

    std::vector<SoundClip>& Clips() { return sounds; }

protected:
    void Awake() override;
};

}  // namespace game
