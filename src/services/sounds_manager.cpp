/*
 * Builds the sound bank in two steps: ReadTemplateValue turns authored entries into SoundClips,
 * and Awake later gives each of them an audio source on the bank's object. Until Awake has run,
 * the clips have no source to play through.
 */
#include "services/sounds_manager.h"

#include <set>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_source.h"
#include "services/sound_recipe.h"

namespace game {

void ReadTemplateValue(const engine::FieldSource& source, SoundClip& out) {
    static const std::set<std::string> known = {"name", "clip", "volume", "pitch", "loop", "disabled"};
    for (const std::string& key : source.Keys()) {
        if (!known.contains(key)) source.Fail("unknown key \"" + key + "\" in a sound entry");
    }
    const auto name = source.Member("name");
    const auto clip = source.Member("clip");
    if (!name || !clip) source.Fail("a sound entry needs a \"name\" and a \"clip\"");
    // Clears whatever the entry held, so keys left out get the defaults.
    out = SoundClip{};
    out.name = name->ReadString();
    auto* asset = dynamic_cast<SoundClipAsset*>(&clip->ReadResourceReference());
    if (!asset) clip->Fail("the referenced resource is not a sound clip");
    try {
        // Waits for the cue's synthesis, so a recipe the synthesizer refused is reported here
        // against the entry's "clip" key.
        out.clip = asset->clip();
    } catch (const std::invalid_argument& refused) {
        clip->Fail(refused.what());
    }
    if (const auto volume = source.Member("volume")) out.volume = volume->ReadFloat();
    if (const auto pitch = source.Member("pitch")) out.pitch = pitch->ReadFloat();
    if (const auto loop = source.Member("loop")) out.loop = loop->ReadBool();
    if (const auto disabled = source.Member("disabled")) out.disabled = disabled->ReadBool();
}

// Copying the fields also copies the references to the other bank's sources; they are cleared so
// that the copy cannot drive them before its own Awake.
SoundsManager::SoundsManager(const SoundsManager& other) : Component(other), SoundsManagerFields(other) {
    for (SoundClip& clip : sounds) clip.source = nullptr;
}

// Disabled clips get a source as well; the flag is not applied here.
void SoundsManager::Awake() {
    for (SoundClip& clip : sounds) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip.clip);
        source->SetVolume(clip.volume);
        source->SetPitch(clip.pitch);
        source->SetLoop(clip.loop);
        clip.source = source;
    }
}

void SoundsManager::RegisterFields() {
    engine::ComponentRegistry::Register<SoundsManager>("SoundsManager").Field("sounds", &SoundsManager::sounds);
}

}  // namespace game
