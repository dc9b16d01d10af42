#pragma once
// A colour by a 0..1 value, blended linearly between authored keys: how a health bar's
// fill turns from red to green. In templates: [[0, "#E53935"], [0.5, "#FDD835"], [1, "#43A047"]].

#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class FieldSource;
}

namespace game {

class ColourGradient {
public:
    struct Key {
        float time = 0;
        engine::Color colour;
    };

    ColourGradient() = default;
    // std::invalid_argument unless the keys come in increasing time.
    explicit ColourGradient(std::vector<Key> keys);

    // The colour at t (clamped to the first and last key); white without keys.
    engine::Color Evaluate(float t) const;

    // What templates author: the keys.
    friend auto TemplateMembers(ColourGradient& gradient) { return std::tie(gradient.keys_); }

private:
    std::vector<Key> keys_;
};

inline auto TemplateMembers(ColourGradient::Key& key) { return std::tie(key.time, key.colour); }

void ReadTemplateValue(const engine::FieldSource& source, ColourGradient& out);

}  // namespace game
