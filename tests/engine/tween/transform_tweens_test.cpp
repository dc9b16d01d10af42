// Tweens of transforms and of any value: rotations, jumps, shakes, punches, single axes,
// colour alpha and getter/setter pairs.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"
#include "support/vector_near.h"

namespace {

using engine::Axis;
using engine::Color;
using engine::Ease;
using engine::EulerDegrees;
using engine::GameObject;
using engine::Quaternion;
using engine::RotateMode;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using enginetest::EngineTest;
using tweentest::Near;
using tweentest::SameRotation;

// Each test starts with a new box at its default transform, and t() is short for that transform.
class TransformTweens : public EngineTest {
protected:
    GameObject* box = GameObject::Create("Box");
    engine::Transform& t() { return box->transform(); }
};

TEST_F(TransformTweens, ShortestRotationTakesTheShortWayRound) {
    Tweens::LocalRotate(t(), {0, 350, 0}, 1).SetEase(Ease::Linear);
    Frames(2, 0.25);
    EXPECT_TRUE(SameRotation(t().localRotation(), EulerDegrees(0, 355, 0)));  // via -5, not 175
    Frames(2, 0.25);
    EXPECT_TRUE(SameRotation(t().localRotation(), EulerDegrees(0, 350, 0)));
}

// Euler angles read back wrap at 360, so the third step, 405 degrees, shows as 45. Taking the
// shortest way would hide the turns, as 1080 degrees ends where it began.
TEST_F(TransformTweens, Beyond360SpinsThroughEveryTurn) {
    Tweens::LocalRotate(t(), {0, 1080, 0}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    std::vector<float> yaws;
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.125);
        yaws.push_back(t().localEulerAngles().y);
    }
    // 135 degrees a step: three whole turns over eight steps.
    const std::vector<float> expected{135, 270, 45, 180, 315, 90, 225, 0};
    for (size_t i = 0; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i], expected[i], 1e-2f) << i;
}

// Rotate aims at a world rotation, so under a parent turned by 90 degrees the child's local
// rotation has to differ from the target. AddLocalAxes multiplies the turn on the right of the
// start, which makes it turn about the object's own tilted axes.
TEST_F(TransformTweens, RotationsInWorldSpaceAndAboutTheObjectsOwnAxes) {
    GameObject* parent = GameObject::Create("Parent");
    t().SetParent(&parent->transform());
    parent->transform().SetRotation(EulerDegrees(0, 90, 0));
    const Quaternion target = EulerDegrees(30, 0, 0);
    Tweens::Rotate(t(), target, 0.5f);

    GameObject* tilted = GameObject::Create("Tilted");
    tilted->transform().SetLocalRotation(EulerDegrees(90, 0, 0));
    Tweens::LocalRotate(tilted->transform(), {0, 180, 0}, 1, RotateMode::AddLocalAxes).SetEase(Ease::Linear);
    Frames(2, 0.25);
    // Half way, 90 of the 180 degrees are done. Swapping the two factors would turn about the
    // parent's axes instead.
    EXPECT_TRUE(SameRotation(tilted->transform().localRotation(), EulerDegrees(90, 0, 0) * EulerDegrees(0, 90, 0)));
    Frames(2, 0.25);
    EXPECT_TRUE(SameRotation(t().rotation(), target));
    EXPECT_TRUE(SameRotation(tilted->transform().localRotation(), EulerDegrees(90, 0, 0) * EulerDegrees(0, 180, 0)));
}

// A spin about one of the object's axes (the coins') takes a shorter way than the general
// Euler turn; it must land on the very bits the general turn gives, step after step, or
// a race with spinning coins would run differently.
TEST_F(TransformTweens, SpinsAboutOneAxisGiveTheBitsOfTheGeneralTurn) {
    // One spin: where it starts, how far it turns and with which ease. Every case used below turns
    // about one axis at most; the last does not turn at all.
    struct SpinCase {
        Vector3 start;  // Euler angles the object starts at
        Vector3 turn;
        Ease ease;
    };
    for (const SpinCase& c : {SpinCase{{0, 0, 0}, {0, 180, 0}, Ease::Linear},   // a coin
                          SpinCase{{0, 37, 0}, {0, -360, 0}, Ease::Linear},
                          SpinCase{{90, 0, 0}, {0, 0, 360}, Ease::InOutQuad},  // a badge's spin
                          SpinCase{{10, 20, 30}, {45, 0, 0}, Ease::OutBack},   // overshoots past the end
                          SpinCase{{0, 0, 0}, {0, 0, 0}, Ease::Linear}}) {
        // A new object for each case, because the spins loop without end and the earlier ones are
        // still running.
        GameObject* spun = GameObject::Create("Spun");
        spun->transform().SetLocalRotation(EulerDegrees(c.start));
        const Quaternion start = spun->transform().localRotation();
        Tweens::LocalRotate(spun->transform(), c.turn, 1, RotateMode::AddLocalAxes).SetEase(c.ease).SetLoops(-1);
        for (int step = 1; step <= 12; ++step) {
            Frames(1, 0.125);
            // Step 8 counts as progress 0, since a restarting loop shows its start and not its end
            // at the boundary; steps 9 to 12 check the second pass. Eighths are exact in binary,
            // so this progress can match the tween's own to the last bit.
            const float progress = static_cast<float>(step % 8) / 8;
            const Quaternion general = glm::normalize(start * EulerDegrees(c.turn * engine::Eased(c.ease, progress)));
            const Quaternion& spin = spun->transform().localRotation();
            for (int i = 0; i < 4; ++i) {
                // Compares bit patterns because == on floats would accept -0.0 for 0.0.
                EXPECT_EQ(std::bit_cast<uint32_t>(spin[i]), std::bit_cast<uint32_t>(general[i]))
                    << "turn " << c.turn.x << "," << c.turn.y << "," << c.turn.z << " step " << step << " component "
                    << i;
            }
        }
    }
}

// The arguments after the target are height, number of hops and seconds. The values fit a parabola
// 4 * h * p * (1 - p) over each hop: a quarter through a single hop of height 2 gives 1.5, while
// the two-hop jump is then at the top of its first hop.
TEST_F(TransformTweens, JumpsHopOverTheStraightLineAndLandOnTheEnd) {
    GameObject* twice = GameObject::Create("Twice");
    Tweens::LocalJump(t(), {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Tweens::Jump(twice->transform(), {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Frames(1, 0.25);
    EXPECT_TRUE(Near(t().localPosition(), {1, 1.5f, 0}));
    EXPECT_TRUE(Near(twice->transform().position(), {1, 2, 0}));  // top of the first hop
    Frames(1, 0.25);
    EXPECT_TRUE(Near(t().localPosition(), {2, 2, 0}));
    EXPECT_TRUE(Near(twice->transform().position(), {2, 0, 0}));  // touching down between hops
    Frames(2, 0.25);
    EXPECT_EQ(t().localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(twice->transform().position(), Vector3(4, 0, 0));
}

class Shakes : public TransformTweens {
protected:
    // The local positions, frame by frame, of a one-second shake from (5, 5, 5) seeded alike.
    std::vector<Vector3> RecordShake(bool fadeOut) {
        // Seed and position are both reset on each call, so two recordings with the same argument
        // can be compared frame by frame.
        engine::Random::InitState(42);
        t().SetLocalPosition({5, 5, 5});
        Tweens::ShakePosition(t(), 1, {2, 0, 1}, 10, 90, false, fadeOut);
        std::vector<Vector3> path;
        // 20 frames of 0.05 s fill the whole second, so the last entry is the position after the
        // shake has ended.
        for (int i = 0; i < 20; ++i) {
            Frames(1, 0.05);
            path.push_back(t().localPosition());
        }
        return path;
    }
};

TEST_F(Shakes, AFadingShakeStaysWithinItsStrengthFadesAndEndsWhereItStarted) {
    const std::vector<Vector3> path = RecordShake(true);
    float early = 0;
    float late = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 offset = path[i] - Vector3{5, 5, 5};
        // Exact, not approximate: an axis without strength must not move at all.
        EXPECT_EQ(offset.y, 0) << i;  // no strength on y
        EXPECT_LE(std::abs(offset.x), 2 + 1e-4f) << i;
        EXPECT_LE(std::abs(offset.z), 1 + 1e-4f) << i;
        // Swings measure 1 to 2 at full strength; the last quarter is down to a third.
        if (i < 6) early = std::max(early, glm::length(offset));
        // Index 14 is the fifteenth frame, at 0.75 s.
        if (i >= 14) late = std::max(late, glm::length(offset));
    }
    EXPECT_GE(early, 0.99f);
    EXPECT_LT(late, 0.7f);
    EXPECT_EQ(path.back(), Vector3(5, 5, 5));
    // Compares every frame exactly, so the shake may depend on nothing but the seed and the start.
    EXPECT_EQ(RecordShake(true), path);  // the same seed shakes the same way
}

TEST_F(Shakes, ShakeWithoutFadeKeepsSwingingAndSnappingKeepsWholeUnits) {
    const std::vector<Vector3> path = RecordShake(false);
    // These frames lie at 0.8 and 0.9 s, where a fading shake would be almost at rest. Two are
    // added so that the check does not hang on a single swing.
    EXPECT_GT(glm::length(path[15] - Vector3{5, 5, 5}) + glm::length(path[17] - Vector3{5, 5, 5}), 1.0f);
    EXPECT_EQ(path.back(), Vector3(5, 5, 5));

    // Starts off the whole units on purpose: a snapping shake must give whole numbers on each
    // frame and end at 0, not back at 0.4.
    t().SetLocalPosition({0.4f, 0, 0});
    Tweens::ShakePosition(t(), 0.5f, {3, 3, 0}, 10, 90, true);
    for (int i = 0; i < 10; ++i) {
        Frames(1, 0.05);
        EXPECT_EQ(t().localPosition(), glm::round(t().localPosition()));
    }
    EXPECT_EQ(t().localPosition(), Vector3(0, 0, 0));  // the start, rounded
}

TEST_F(TransformTweens, APunchPeaksAtThePunchAndSpringsBack) {
    // Elasticity decides how far the swing goes back past the start: at 1 the scale dips below
    // 0.8, at 0 it never drops under 1.
    for (float elasticity : {1.0f, 0.0f}) {
        SCOPED_TRACE(elasticity);
        t().SetLocalScale({1, 1, 1});
        Tweens::PunchScale(t(), {0.5f, 0.5f, 0.5f}, 0.4f, 10, elasticity);
        float highest = 1;
        float lowest = 1;
        // 16 frames of 0.025 s cover the 0.4 s exactly, so one punch is over before the next
        // begins. The four steps last 0.1 s each, which puts the peak on frame 4.
        for (int i = 0; i < 16; ++i) {
            Frames(1, 0.025);
            highest = std::max(highest, t().localScale().x);
            lowest = std::min(lowest, t().localScale().x);
        }
        EXPECT_FLOAT_EQ(highest, 1.5f);  // the first of four steps goes out to the punch
        if (elasticity == 0) {
            EXPECT_EQ(lowest, 1);
        } else {
            EXPECT_LT(lowest, 0.8f);
        }
        EXPECT_EQ(t().localScale(), Vector3(1, 1, 1));
    }
}

// Holds values that do not belong to a transform, for tweens that reach them only through a getter
// and a setter.
struct Panel : engine::Component {
    Color tint{1, 0, 0, 1};
    float fill = 0;
};

TEST_F(TransformTweens, OneAxisAlphaAndGetterSetterTweensLeaveTheRestAlone) {
    auto* panel = box->AddComponent<Panel>();
    Tweens::LocalMove(t(), Axis::Y, 4, 1).SetEase(Ease::Linear);
    Tweens::Alpha(*panel, [panel] { return panel->tint; }, [panel](const Color& c) { panel->tint = c; }, 0, 1)
        .SetEase(Ease::Linear);
    Tweens::To(*panel, [panel] { return panel->fill; }, [panel](const float& v) { panel->fill = v; }, 1.0f, 1)
        .SetEase(Ease::Linear);
    // Starts outside the 10 to 20 range, so a setter that is never called cannot pass unnoticed.
    float reported = -1;
    Tweens::Float(10, 20, 1, [&](float v) { reported = v; }).SetEase(Ease::Linear);
    Frames(2, 0.25);
    // Changes x but writes back the current y, which the tween owns. A tween that stored the whole
    // vector would undo the 7 on the next frame.
    t().SetLocalPosition({7, t().localPosition().y, 0});  // others change what the tweens do not own
    panel->tint.g = 1;
    Frames(1, 0.25);
    EXPECT_TRUE(Near(t().localPosition(), {7, 3, 0}));
    // Green keeps the outside change while alpha has gone from 1 to 0.25 after 0.75 s, so the
    // tween must read the current colour each time and replace only alpha.
    EXPECT_EQ(panel->tint, (Color{1, 1, 0, 0.25f}));
    EXPECT_FLOAT_EQ(panel->fill, 0.75f);
    EXPECT_FLOAT_EQ(reported, 17.5f);
}

}  // namespace
