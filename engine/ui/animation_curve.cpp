/*
 * Builds keyframe curves, evaluates them at a time and reads them from templates. The constructor
 * and AddKey both keep keys_ sorted with no two keys at one time; Evaluate relies on the order for
 * its binary search and on distinct times for its division by the segment's length.
 */
#include "engine/ui/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/templates/field_source.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (size_t i = 1; i < keys_.size(); ++i) {
        if (keys_[i].time == keys_[i - 1].time) {
            throw std::invalid_argument("keys: two keys at time " + std::to_string(keys_[i].time));
        }
    }
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero; with slope 0 they go on to the constructor, which throws
    // for the duplicate. From (0, 10) to (2, 20) the slope is 5, and Evaluate(1) gives 15.
    const float slope = timeEnd == timeStart ? 0 : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        // Inserting may reallocate, so the returned iterator replaces the old one before the index
        // is taken.
        at = keys_.insert(at, key);
    }
    return static_cast<int>(at - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Times at or beyond either end have returned above, so both neighbours exist.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite slope times a zero weight would be NaN, so a step is handled apart: the earlier
    // value holds until b.time.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Slopes are per unit of time, so span scales them to the 0 to 1 range of t. With both slopes
    // 0 and values 0 and 1, t = 0.25 gives about 0.156.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

void ReadTemplateValue(const FieldSource& source, AnimationCurve& out) {
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < source.ArraySize(); ++i) {
        const FieldSource key = source.Element(i);
        const size_t count = key.ArraySize();
        if (count != 2 && count != 4) key.Fail("expected a key [time, value] or [time, value, inTangent, outTangent]");
        Keyframe k{key.Element(0).ReadFloat(), key.Element(1).ReadFloat(), 0, 0};
        if (count == 4) {
            k.inTangent = key.Element(2).ReadFloat();
            k.outTangent = key.Element(3).ReadFloat();
        }
        // The constructor would sort the keys, but authored ones must already be in order.
        if (!keys.empty() && k.time <= keys.back().time) key.Fail("keys must come in increasing time");
        keys.push_back(k);
    }
    out = AnimationCurve(std::move(keys));
}

}  // namespace engine
