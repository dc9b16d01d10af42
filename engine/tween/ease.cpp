/*
 * Computes easing curves in two steps: Eased clamps t and pins the ends, then Evaluate picks the
 * formula, which therefore sees only t strictly between 0 and 1. An Out curve is the In curve
 * turned around, 1 - in(1 - t), and an InOut curve plays both at double speed and half height,
 * joined at 0.5. RegisterEaseNames supplies the names by which a template's Ease field is read, so
 * it has to run before such a template is built.
 */
#include "engine/tween/ease.h"

#include "engine/templates/component_registry.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// Halving the height calls for a larger constant to dip as far: InBack falls to about -0.1 near t
// = 0.42, and InOutBack to about -0.1 near t = 0.24.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

float Power(float t, int n) {
    float result = 1;
    for (int i = 0; i < n; ++i) result *= t;
    return result;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// The halves meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t = 0.75 gives 1 -
// 0.125 = 0.875.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

// Four parabolas of equal steepness that touch 1 where they meet. n is d squared, so the first
// reaches 1 at t = 1 / d; each later one is centred between its ends and lifted to fit, as in
// 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1 for the second.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Evaluate(Ease ease, float t) {
    constexpr float elastic = 2 * kPi / kElasticPeriod;
    constexpr float elasticInOut = 2 * kPi / kElasticInOutPeriod;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // At t = 0 this would give 2^-10, about 0.001, rather than 0; Eased does not pass that t
        // on.
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (1 + std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t))) / 2;
        case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
        }
        case Ease::InOutBack: {
            const float u = 2 * t;
            if (u < 1) return u * u * ((kBackInOutOvershoot + 1) * u - kBackInOutOvershoot) / 2;
            const float v = u - 2;
            return (v * v * ((kBackInOutOvershoot + 1) * v + kBackInOutOvershoot) + 2) / 2;
        }
        // The quarter-period shift makes the sine -1 at t = 1, where the product is then 1. For
        // OutElastic the same happens at t = 0 and gives 0.
        case Ease::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((t - 1 - kElasticPeriod / 4) * elastic);
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((t - kElasticPeriod / 4) * elastic) + 1;
        case Ease::InOutElastic: {
            const float phase = std::sin((2 * t - 1 - kElasticInOutPeriod / 4) * elasticInOut);
            return t < 0.5f ? -std::exp2(20 * t - 10) * phase / 2 : std::exp2(10 - 20 * t) * phase / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value that is no enumerator handled above; a new Ease without a case
    // would run linearly.
    return t;
}

}  // namespace

// A NaN t fails the test t > 0 and so gives 0.
float Eased(Ease ease, float t) {
    // The ends are pinned: several curves only come near 0 or 1 in floating point.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return Evaluate(ease, t);
}

void RegisterEaseNames() {
    // A curve left out here still works from code, but ReadEnum refuses its name in a template.
    ComponentRegistry::RegisterEnum<Ease>({
        {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    });
}

}  // namespace engine
