/*
 * Turns recipe text into audio in two stages that can fail at different times. ParseSoundRecipe
 * runs inside the resource load and checks the JSON's shape, types and seeds; RenderSoundRecipe
 * runs later on a pool worker and checks times, tones and loudness. The two sides meet in a
 * CueRendering shared by the job and the loaded asset: Render fills it under its mutex, and Clip
 * blocks until then. RegisterSoundRecipeDecoder has to be called before ".sound.json" files are
 * loaded.
 */
#include "services/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/async/task_pool.h"
#include "engine/resources/resources.h"

namespace game {
namespace {

using nlohmann::json;

// An empty pointer means the root and is shown as "/". Being noreturn, it lets ReadWaveform end in
// a call to it without returning a value.
[[noreturn]] void Fail(const std::string& pointer, const std::string& what) {
    throw std::invalid_argument("sound recipe " + (pointer.empty() ? std::string("/") : pointer) + ": " + what);
}

// The object check matters as much as the keys: find() on a JSON number or list just reports "not
// there", so a layer written as 5 would otherwise pass with every field at its default.
void RejectUnknownKeys(const json& node, const std::string& pointer, const std::set<std::string>& known) {
    if (!node.is_object()) Fail(pointer, "expected an object");
    for (const auto& item : node.items()) {
        if (!known.contains(item.key())) Fail(pointer + "/" + item.key(), "unknown key");
    }
}

// Only a missing key gives the fallback; an explicit null is not a number and fails. Ranges are
// not checked here.
double Number(const json& node, const std::string& pointer, const char* key, double fallback) {
    const auto found = node.find(key);
    if (found == node.end()) return fallback;
    if (!found->is_number()) Fail(pointer + "/" + key, "expected a number");
    return found->get<double>();
}

engine::Waveform ReadWaveform(const json& layer, const std::string& pointer) {
    const auto found = layer.find("waveform");
    if (found == layer.end()) return engine::Waveform::Sine;
    // A value of another type becomes a blank name, so it ends in the same Fail as a misspelt one.
    const std::string name = found->is_string() ? found->get<std::string>() : std::string();
    if (name == "sine") return engine::Waveform::Sine;
    if (name == "square") return engine::Waveform::Square;
    if (name == "noise") return engine::Waveform::Noise;
    if (name == "saw") return engine::Waveform::Saw;
    if (name == "triangle") return engine::Waveform::Triangle;
    Fail(pointer + "/waveform", "expected \"sine\", \"square\", \"saw\", \"triangle\" or \"noise\"");
}

SoundLayer ReadLayer(const json& node, const std::string& pointer) {
    RejectUnknownKeys(node, pointer,
                      {"start", "waveform", "frequency", "frequencyEnd", "duration", "amplitude", "envelope",
                       "tremolo", "lowpass", "lowpassEnd", "seed"});
    SoundLayer layer;
    engine::Tone& tone = layer.tone;
    layer.start = Number(node, pointer, "start", 0);
    tone.waveform = ReadWaveform(node, pointer);
    tone.frequency = Number(node, pointer, "frequency", tone.frequency);
    tone.frequencyEnd = Number(node, pointer, "frequencyEnd", tone.frequencyEnd);
    tone.lowpass = Number(node, pointer, "lowpass", tone.lowpass);
    tone.lowpassEnd = Number(node, pointer, "lowpassEnd", tone.lowpassEnd);
    tone.duration = Number(node, pointer, "duration", tone.duration);
    tone.amplitude = Number(node, pointer, "amplitude", tone.amplitude);
    const double seed = Number(node, pointer, "seed", tone.seed);
    // A double holds every 32-bit whole number exactly, so nothing is lost by reading the seed
    // through Number. The range is tested before the cast because converting an out-of-range
    // double to an integer is undefined; 1.5 is refused by the floor comparison.
    if (seed < 0 || seed > std::numeric_limits<uint32_t>::max() || seed != std::floor(seed)) {
        Fail(pointer + "/seed", "expected a whole number from 0 to 4294967295");
    }
    tone.seed = static_cast<uint32_t>(seed);
    if (const auto envelope = node.find("envelope"); envelope != node.end()) {
        const std::string at = pointer + "/envelope";
        RejectUnknownKeys(*envelope, at, {"attack", "decay", "sustain", "release"});
        tone.envelope.attack = Number(*envelope, at, "attack", tone.envelope.attack);
        tone.envelope.decay = Number(*envelope, at, "decay", tone.envelope.decay);
        tone.envelope.sustain = Number(*envelope, at, "sustain", tone.envelope.sustain);
        tone.envelope.release = Number(*envelope, at, "release", tone.envelope.release);
    }
    if (const auto tremolo = node.find("tremolo"); tremolo != node.end()) {
        const std::string at = pointer + "/tremolo";
        RejectUnknownKeys(*tremolo, at, {"rate", "depth"});
        tone.tremolo.rate = Number(*tremolo, at, "rate", tone.tremolo.rate);
        tone.tremolo.depth = Number(*tremolo, at, "depth", tone.tremolo.depth);
    }
    return layer;
}

// Blends the last `crossfade` seconds into the beginning and drops them, so that the
// clip's end leads straight into its start: the last sample kept is followed, in the
// original, by what the first sample now mostly is.
void WrapIntoLoop(const std::string& name, std::vector<float>& mix, double crossfade, int sampleRate) {
    const double frames = std::round(crossfade * sampleRate);
    const double total = static_cast<double>(mix.size());
    // The finished loop has total - frames samples, and the blend may take up at most half of it,
    // which gives 3 * frames <= total. With 6000 samples a blend of 2000 just passes and leaves a
    // loop of 4000. The test stays in doubles so that a huge crossfade is refused before the cast
    // to size_t.
    if (!std::isfinite(crossfade) || frames < 1 || 3 * frames > total) {
        throw std::invalid_argument("sound recipe " + name + ": the loop's crossfade of " + std::to_string(crossfade) +
                                    " s is not positive or longer than half the loop");
    }
    const auto blend = static_cast<size_t>(frames);
    const size_t length = mix.size() - blend;
    for (size_t i = 0; i < blend; ++i) {
        // The weight of the old beginning rises from 0: with a blend of 4 it is 0, 0.25, 0.5,
        // 0.75. Sample 0 thus becomes exactly mix[length], the one that followed the last sample
        // kept, and from sample 4 on the mix is untouched.
        const float in = static_cast<float>(i) / static_cast<float>(blend);
        mix[i] = mix[i] * in + mix[length + i] * (1 - in);
    }
    mix.resize(length);
}

// Each recipe is synthesized once per run: a new resource root (every test sets one)
// drops the loaded resources, and the clips, being immutable, can be shared. The work
// goes to the task pool, one job per cue, so the start-up's cues render side by side
// off the main thread; the recipe itself is read here, so a bad file fails its load.
// Whoever takes the clip waits for it, so no frame depends on when a job ends and the
// jobs need not be held to a frame in a repeatable run.
std::shared_ptr<const CueRendering> RenderOnceInBackground(const std::string& name, const std::string& text) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<CueRendering>> made;
    const std::lock_guard lock(mutex);
    // The text is part of the key, so a changed recipe under the same name gets its own rendering.
    // If parsing throws, the entry stays null and the next load parses again and fails the same
    // way. The lock is held throughout, so two loads of one cue cannot start two jobs.
    std::shared_ptr<CueRendering>& rendering = made[name + '\n' + text];
    if (!rendering) {
        SoundRecipe recipe = ParseSoundRecipe(text);
        rendering = std::make_shared<CueRendering>();
        // The capture copies the shared_ptr, not the reference into the map, so the job keeps its
        // rendering alive by itself.
        engine::TaskPool::RunDetached(
            [rendering, name, recipe = std::move(recipe)]() noexcept { rendering->Render(name, recipe); });
    }
    return rendering;
}

}  // namespace

SoundRecipe ParseSoundRecipe(std::string_view text) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) Fail("", "not valid JSON");
    RejectUnknownKeys(root, "", {"layers", "loop", "crossfade"});
    const auto layers = root.find("layers");
    if (layers == root.end() || !layers->is_array() || layers->empty()) Fail("/layers", "expected a list of layers");
    SoundRecipe recipe;
    if (const auto loop = root.find("loop"); loop != root.end()) {
        if (!loop->is_boolean()) Fail("/loop", "expected true or false");
        recipe.loop = loop->get<bool>();
    }
    recipe.crossfade = Number(root, "", "crossfade", recipe.crossfade);
    for (size_t i = 0; i < layers->size(); ++i) {
        recipe.layers.push_back(ReadLayer((*layers)[i], "/layers/" + std::to_string(i)));
    }
    return recipe;
}

engine::ClipPtr RenderSoundRecipe(std::string name, const SoundRecipe& recipe, int sampleRate) {
    if (recipe.layers.empty()) throw std::invalid_argument("sound recipe " + name + ": no layers");
    std::vector<float> mix;
    for (size_t index = 0; index < recipe.layers.size(); ++index) {
        const SoundLayer& layer = recipe.layers[index];
        const std::string where = "sound recipe " + name + " /layers/" + std::to_string(index) + ": ";
        // Tested before the offset is computed, since a negative start would turn into an enormous
        // size_t.
        if (!std::isfinite(layer.start) || layer.start < 0) {
            throw std::invalid_argument(where + "start is not a time of 0 s or more");
        }
        engine::ClipPtr part;
        try {
            part = engine::SynthesizeClip(name, layer.tone, sampleRate);
        } catch (const std::invalid_argument& refused) {
            throw std::invalid_argument(where + refused.what());
        }
        const auto offset = static_cast<size_t>(std::llround(layer.start * sampleRate));
        // The mix only grows, and the new samples are zero, so gaps between layers are silent. At
        // 44100 Hz a layer starting at 0.25 s is added from sample 11025 on.
        if (mix.size() < offset + part->samples()) mix.resize(offset + part->samples(), 0.0f);
        for (size_t i = 0; i < part->samples(); ++i) mix[offset + i] += part->Sample(i, 0);
    }
    if (recipe.loop) WrapIntoLoop(name, mix, recipe.crossfade, sampleRate);
    // The loop is folded first, so the peak is taken from the samples that will be played.
    // ranges::max returns the sample itself, not its projection: for 0.2 and -0.9 it gives -0.9,
    // hence the second fabs below.
    const auto peak = std::ranges::max(mix, {}, [](float s) { return std::fabs(s); });
    if (std::fabs(peak) > 1.0f) {
        throw std::invalid_argument("sound recipe " + name + ": the layers sum to a peak of " +
                                    std::to_string(std::fabs(peak)) + "; lower their amplitudes");
    }
    return std::make_shared<const engine::AudioClip>(std::move(name), 1, sampleRate, std::move(mix));
}

// Synthesizes without holding the mutex, then publishes the outcome in one locked step. finished_
// is set after a refusal too; otherwise Clip would wait forever.
void CueRendering::Render(std::string name, const SoundRecipe& recipe) {
    engine::ClipPtr clip;
    std::string refusal;
    try {
        clip = RenderSoundRecipe(std::move(name), recipe);
    } catch (const std::exception& error) {
        refusal = error.what();
    }
    {
        const std::lock_guard lock(mutex_);
        clip_ = std::move(clip);
        refusal_ = std::move(refusal);
        finished_ = true;
    }
    done_.notify_all();
}

const engine::ClipPtr& CueRendering::Clip() const {
    std::unique_lock lock(mutex_);
    // The predicate covers both a cue finished before the call and a spurious wake-up. The
    // reference returned outlives the lock, which relies on clip_ not being written again once
    // finished_ is set.
    done_.wait(lock, [this] { return finished_; });
    if (!clip_) throw std::invalid_argument(refusal_);
    return clip_;
}

void RegisterSoundRecipeDecoder() {
    engine::Resources::RegisterDecoder(".sound.json", [](const std::string& name, const std::string& text) {
        return std::make_unique<SoundClipAsset>(RenderOnceInBackground(name, text));
    });
}

}  // namespace game
