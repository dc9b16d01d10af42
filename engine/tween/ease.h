#pragma once
// The standard easing curves: each maps the share of a tween's time that has passed
// (0..1) to the share of the way its value has gone. Every curve gives exactly 0 at 0 and
// exactly 1 at 1; back and elastic overshoot in between.

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses unless told otherwise; sequences run their own timeline linearly.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve's value at t; t outside [0, 1] is clamped.
float Eased(Ease ease, float t);

// Names the curves for templates by their enumerator names: "Linear", "OutQuad", ...
void RegisterEaseNames();

}  // namespace engine
