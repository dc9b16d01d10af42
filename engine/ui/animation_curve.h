#pragma once
// An authored curve: keyframes (time, value, and the slopes leaving and reaching each
// key) joined by cubic Hermite segments. Before the first key and after the last the
// curve holds their values. An infinite slope makes a step. Templates author a curve as
// an array of keys, [time, value] (slopes 0: eased) or [time, value, inTangent, outTangent].

#include <tuple>
#include <vector>

namespace engine {

class FieldSource;

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

inline auto TemplateMembers(Keyframe& key) { return std::tie(key.time, key.value, key.inTangent, key.outTangent); }

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; std::invalid_argument for two keys at the same time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Adds a key (replacing one at the same time); returns its index.
    int AddKey(Keyframe key);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    // The time of the last key (0 without keys).
    float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

    // What templates author: the keys.
    friend auto TemplateMembers(AnimationCurve& curve) { return std::tie(curve.keys_); }

private:
    std::vector<Keyframe> keys_;
};

// Reads a curve authored in a template (see above).
void ReadTemplateValue(const FieldSource& source, AnimationCurve& out);

}  // namespace engine
