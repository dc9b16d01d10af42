/*
 * Holds colour keys in strictly increasing time and blends between the two keys around a given
 * value. Both the constructor and the template reader enforce the order, which Evaluate relies on
 * for its search and its division.
 */
#include "screens/colour_gradient.h"

#include <stdexcept>

#include "engine/templates/field_source.h"

namespace game {

ColourGradient::ColourGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    for (size_t i = 1; i < keys_.size(); ++i) {
        if (keys_[i].time <= keys_[i - 1].time) throw std::invalid_argument("keys must come in increasing time");
    }
}

engine::Color ColourGradient::Evaluate(float t) const {
    if (keys_.empty()) return {1, 1, 1, 1};
    if (t <= keys_.front().time) return keys_.front().colour;
    if (t >= keys_.back().time) return keys_.back().colour;
    // The checks above leave t strictly between the first and last key, so the search stops inside
    // the list.
    size_t next = 1;
    while (keys_[next].time < t) ++next;
    const Key& a = keys_[next - 1];
    const Key& b = keys_[next];
    // With keys at 0, 0.5 and 1, t = 0.75 lies between the last two and the share is 0.25 / 0.5 =
    // 0.5. Increasing times keep the divisor above zero.
    const float share = (t - a.time) / (b.time - a.time);
    const auto mix = [share](float from, float to) { return from + (to - from) * share; };
    return {mix(a.colour.r, b.colour.r), mix(a.colour.g, b.colour.g), mix(a.colour.b, b.colour.b),
            mix(a.colour.a, b.colour.a)};
}

void ReadTemplateValue(const engine::FieldSource& source, ColourGradient& out) {
    std::vector<ColourGradient::Key> keys;
    for (size_t i = 0; i < source.ArraySize(); ++i) {
        const engine::FieldSource key = source.Element(i);
        if (key.ArraySize() != 2) key.Fail("expected a key [time, colour]");
        keys.push_back({key.Element(0).ReadFloat(), key.Element(1).ReadColor()});
        // Checked here before the constructor would, so that the failure is raised on the
        // offending key's own source.
        if (keys.size() > 1 && keys.back().time <= keys[keys.size() - 2].time) {
            key.Fail("keys must come in increasing time");
        }
    }
    out = ColourGradient(std::move(keys));
}

}  // namespace game
