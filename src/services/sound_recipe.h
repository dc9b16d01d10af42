#pragma once
// Sound cues made in code from a small recipe: layers of enveloped tones, each starting
// at its own time, summed into one clip. Every layer starts and ends at silence, so a
// one-shot cue does too and never clicks. Recipes are resource files
// ("Sounds/TrafficLight1" is Sounds/TrafficLight1.sound.json):
//
//   {"layers": [{"start": 0, "waveform": "sine", "frequency": 660, "duration": 0.25,
//                "amplitude": 0.4,
//                "envelope": {"attack": 0.005, "decay": 0.08, "sustain": 0.5, "release": 0.1}}]}
//
// waveform is "sine" (default), "square", "saw", "triangle" or "noise" (with "seed"). A
// layer may also glide in pitch ("frequencyEnd"), wobble ("tremolo": {"rate", "depth"})
// and be softened ("lowpass", gliding to "lowpassEnd"); these and the envelope's fields
// default as the engine's tones do (engine/audio/tone.h).
//
// A loop ("loop": true, for an engine's steady sound) is played over and over: its last
// "crossfade" seconds (default 0.05) are blended into its beginning, so the end runs on
// into the start without a seam; its layers should hold their level to the end.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/tone.h"
#include "engine/core/object.h"

namespace game {

struct SoundLayer {
    double start = 0;  // seconds from the cue's beginning
    engine::Tone tone;
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    bool loop = false;
    double crossfade = 0.05;  // seconds, loops only
};

// std::invalid_argument naming the JSON pointer of the fault: not JSON, an unknown key, a
// value of the wrong type, no layers.
SoundRecipe ParseSoundRecipe(std::string_view json);

// The summed layers as one mono clip. std::invalid_argument, naming the layer, for a
// recipe without layers, a negative start, a tone the synthesizer refuses, or layers
// whose sum would exceed full scale; for a loop whose crossfade is not positive or
// longer than half of it.
engine::ClipPtr RenderSoundRecipe(std::string name, const SoundRecipe& recipe,
                                  int sampleRate = engine::kOutputSampleRate);

// One cue being synthesized on the task pool. A cue is rendered once per run, shared by
// every load of the same recipe, and never changes after.
class CueRendering {
public:
    // Runs on a worker; a refusal of the recipe is kept for whoever asks for the clip.
    void Render(std::string name, const SoundRecipe& recipe);
    // Waits until the cue is made; std::invalid_argument with the refusal's text when
    // the recipe could not be rendered.
    const engine::ClipPtr& Clip() const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    bool finished_ = false;
    engine::ClipPtr clip_;
    std::string refusal_;
};

// A clip loaded as a resource; templates refer to it as "@res:Sounds/TrafficLight1".
// Loading it only starts the synthesis, so that many cues render side by side; the
// first look at clip() waits for its own cue.
class SoundClipAsset final : public engine::Object {
public:
    explicit SoundClipAsset(std::shared_ptr<const CueRendering> rendering) : rendering_(std::move(rendering)) {}
    const engine::ClipPtr& clip() const { return rendering_->Clip(); }

private:
    std::shared_ptr<const CueRendering> rendering_;
};

// Makes ".sound.json" files load as SoundClipAssets. A recipe that is not valid fails
// its load at once; one the synthesizer refuses fails where its clip is first used.
void RegisterSoundRecipeDecoder();

}  // namespace game
