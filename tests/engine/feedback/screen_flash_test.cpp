// The screen flash: its colour jumps to its peak and fades to nothing.

#include <gtest/gtest.h>

#include "engine/feedback/screen_flash_feedback.h"
#include "support/engine_fixture.h"

namespace {

class ScreenFlashTest : public enginetest::EngineTest {
protected:
    engine::ScreenFlashFeedback* MakeFlash(const engine::Color& color, float duration) {
        auto* flash = engine::GameObject::Create("Flash")->AddComponent<engine::ScreenFlashFeedback>();
        flash->color = color;
        flash->duration = duration;
        return flash;
    }
};

TEST_F(ScreenFlashTest, JumpsToItsPeakAndFadesToZero) {
    auto* flash = MakeFlash({1, 0, 0, 0.8f}, 1);
    EXPECT_EQ(flash->CurrentColor().a, 0.0f);
    flash->Play({0, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(flash->CurrentColor().a, 0.4f);
    EXPECT_EQ(flash->CurrentColor().r, 1.0f);

    float previous = flash->CurrentColor().a;
    for (int frame = 0; frame < 9; ++frame) {
        Frames(1);
        EXPECT_LT(flash->CurrentColor().a, previous);
        EXPECT_GT(flash->CurrentColor().a, 0.0f);
        previous = flash->CurrentColor().a;
    }
    Frames(2);
    EXPECT_FALSE(flash->IsPlaying());
    EXPECT_EQ(flash->CurrentColor().a, 0.0f);
    EXPECT_EQ(engine::ScreenFlashFeedback::ScreenColor().a, 0.0f);
}

TEST_F(ScreenFlashTest, TheScreenShowsTheMostOpaqueFlashAndAlphaNeverPassesOne) {
    auto* white = MakeFlash({1, 1, 1, 0.6f}, 1);
    auto* red = MakeFlash({1, 0, 0, 0.9f}, 1);
    white->Play({0, 0, 0}, 3);
    red->Play({0, 0, 0}, 1);
    EXPECT_EQ(white->CurrentColor().a, 1.0f);
    EXPECT_EQ(engine::ScreenFlashFeedback::ScreenColor(), (engine::Color{1, 1, 1, 1}));

    white->SetEnabled(false);
    EXPECT_EQ(engine::ScreenFlashFeedback::ScreenColor(), (engine::Color{1, 0, 0, 0.9f}));
}

}  // namespace
