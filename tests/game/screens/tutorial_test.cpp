// The tutorial hint: when it appears, the slow motion on tutorial levels only, and the
// time scale always put back.

#include <gtest/gtest.h>

#include "app/player_progress.h"
#include "engine/core/time.h"
#include "generated/enums.h"
#include "save/save.h"
#include "screens/tutorial_window.h"
#include "support/screens_fixture.h"
#include "vehicle/player_control.h"

namespace screenstest {
namespace {

using game::TutorialWindow;

class TutorialTest : public ScreensTest {
protected:
    TutorialTest() {
        player = game::Assets::Create<game::PlayerControl>("Objects/Player/Player");
        player->ActivateGame();
    }

    // Plays on in steps of 0.1 s of real time.
    void Play(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    bool HintShown() const { return window->_view->activeSelf(); }

    static game::EnumLevelType CurrentType() {
        const uint32_t current = game::Save::Progress().LevelId();
        const auto found = game::GameSettings::RequireLevels().GetBy(
            [current](const game::LevelData& level) { return level.ID() == current; });
        return found.at(0).Type();
    }

    void ShowOnLevelOfType(game::EnumLevelType type) {
        // A fresh progress starts on the first tutorial level; the common ones follow.
        for (int won = 0; won < 10 && CurrentType() != type; ++won) game::Save::Progress().IncLevel();
        ASSERT_EQ(CurrentType(), type);
        window = windows->ShowWindow<TutorialWindow>(player);
        ASSERT_NE(window, nullptr);
    }

    game::PlayerControl* player = nullptr;
    TutorialWindow* window = nullptr;
};

TEST_F(TutorialTest, OnATutorialLevelTheHintSlowsTheGameUntilTheNextTouch) {
    ShowOnLevelOfType(game::EnumLevelType::TUTORIAL);
    Play(1.9);
    EXPECT_FALSE(HintShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    Play(0.2);
    EXPECT_TRUE(HintShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), TutorialWindow::SLOW_MOTION_VALUE);

    input.MovePointer({270, 300});
    input.PressButton(0);
    Play(0.1);
    EXPECT_FALSE(HintShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    input.ReleaseButton(0);
    Play(0.1);
    // Later hints wait five seconds after the last touch.
    Play(4.8);
    EXPECT_FALSE(HintShown());
    Play(0.3);
    EXPECT_TRUE(HintShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), TutorialWindow::SLOW_MOTION_VALUE);

    window->Hide();  // the level ended: no slow motion survives the window
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TutorialTest, OnACommonLevelTheHintShowsAtFullSpeed) {
    ShowOnLevelOfType(game::EnumLevelType::COMMON);
    Play(2.1);
    EXPECT_TRUE(HintShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace screenstest
