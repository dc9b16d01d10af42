/*
 * Checks engine::Eased against a table in which each row pairs a curve with its value half way.
 * The first test walks the table and pins both ends and the middle; the second walks it again with
 * times outside 0..1, then tests the in-out curves for symmetry. The functions take plain numbers,
 * so no engine fixture or frame loop is needed.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace {

using engine::Ease;

// An Out row is one minus its In row: InCubic has 0.125 and OutCubic 0.875. Values may leave 0..1,
// as InBack does with about -0.088.
struct Case {
    Ease ease;
    const char* name;
    float half;  // the curve's value at t = 0.5, worked out by hand from its formula
};

// At 0.5: sine curves sit at 1 - cos 45°, sin 45°; powers at 0.5^n; expo at 2^-5; circles
// at 1 - sqrt(0.75); back at 0.25 * (2.70158 * 0.5 - 1.70158); elastic at 2^-5 * sin 30°;
// bounce in its second arc, 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75. In-out curves cross 0.5.
const Case kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.29289322f},        {Ease::OutSine, "OutSine", 0.70710678f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},              {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},           {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},          {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},         {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},           {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.13397460f},        {Ease::OutCirc, "OutCirc", 0.86602540f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.08769750f},       {Ease::OutBack, "OutBack", 1.08769750f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},   {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},      {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(Ease, EveryCurveIsExactAtBothEndsAndMatchesItsFormulaHalfWay) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly. A bare 2^(10t - 10) would give about 0.001 at t = 0 and
        // fail here.
        EXPECT_EQ(engine::Eased(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::Eased(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(engine::Eased(c.ease, 0.5f), c.half, 1e-5f);
    }
}

TEST(Ease, InOutCurvesAreSymmetricAndTimesOutsideTheRangeAreClamped) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Eased(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::Eased(c.ease, 2.0f), 1.0f);
    }
    const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce};
    // Symmetry means f(t) + f(1 - t) = 1. For InOutQuad at 0.3 that is 0.18 + 0.82. Times below
    // one half suffice, since each also tests its mirror image.
    for (Ease ease : inOut) {
        for (float t : {0.1f, 0.3f, 0.45f}) {
            EXPECT_NEAR(engine::Eased(ease, t) + engine::Eased(ease, 1 - t), 1.0f, 1e-5f) << static_cast<int>(ease);
        }
    }
}

}  // namespace
