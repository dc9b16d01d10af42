// The looping pulse and spin, and the per-frame rotation.

#include <gtest/gtest.h>

#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "support/ui_fixture.h"
#include "ui/ui_effects.h"

namespace windowstest {
namespace {

class UiEffectsTest : public uitest::UiTest {
protected:
    UiEffectsTest() { engine::TweenManager::Install(engine); }

    // The angle about Z that turns the X axis where the object's rotation turns it.
    static float TurnedDegrees(const engine::Transform& transform) {
        const engine::Vector3 x = transform.localRotation() * engine::Vector3{1, 0, 0};
        return glm::degrees(std::atan2(x.y, x.x));
    }
};

TEST_F(UiEffectsTest, APulseWaitsGrowsShrinksAndLoops) {
    auto* pulse = engine::GameObject::Create("Coin")->AddComponent<game::UiEffectPulse>();
    pulse->scaleSize = 2;
    pulse->scaleTime = 1;
    pulse->scaleDelay = 0.5f;
    struct Sample {
        int frames;  // of 0.25 s, run before looking
        float scale;
    };
    // Each half eases out (quadratically) inside the linear loop: at its middle 3/4 done.
    const Sample samples[] = {{1, 1}, {1, 1}, {1, 1.75f}, {1, 2}, {1, 1.25f}, {1, 1}, {2, 1}, {1, 1.75f}};
    int frame = 0;
    Frames(1, 0);  // the effect starts before its first frame
    for (const Sample& s : samples) {
        Frames(s.frames, 0.25);
        frame += s.frames;
        EXPECT_NEAR(pulse->transform().localScale().x, s.scale, 1e-4f) << "after frame " << frame;
        EXPECT_EQ(pulse->transform().localScale().x, pulse->transform().localScale().z);
    }
}

TEST_F(UiEffectsTest, ASpinTurnsAFullCircleAboutZPerLoop) {
    auto* spin = engine::GameObject::Create("Wheel")->AddComponent<game::UiEffectRotate>();
    spin->loopTime = 1;
    spin->loopDelay = 0;
    spin->easing = engine::Ease::Linear;
    Frames(1, 0);
    Frames(2, 0.25);
    EXPECT_NEAR(TurnedDegrees(spin->transform()), -90, 1e-3f);  // 270 degrees: three quarters, eased out
    Frames(2, 0.25);
    EXPECT_NEAR(TurnedDegrees(spin->transform()), 0, 1e-3f);
    Frames(1, 0.25);
    EXPECT_NEAR(TurnedDegrees(spin->transform()), 0.4375f * 360, 1e-3f);  // the next loop
}

TEST_F(UiEffectsTest, ARotationAnimationTurnsEveryFrame) {
    auto* rotation = engine::GameObject::Create("Fan")->AddComponent<game::RotationAnimation>();
    rotation->z = 10;
    Frames(3, 0.25);
    EXPECT_NEAR(TurnedDegrees(rotation->transform()), 30, 1e-3f);
}

}  // namespace
}  // namespace windowstest
