// The progress strip over a race level: the player's and the opponent's icons between
// the strip's ends, the fill by the player's progress, the level number, and the
// opponent's icon leaving with the opponent.

#include <gtest/gtest.h>

#include "app/player_progress.h"
#include "save/save.h"
#include "screens/level_progress_window.h"
#include "support/levelflow_fixture.h"
#include "ui/windows_controller.h"
#include "vehicle/win_or_lose.h"

namespace screenstest {
namespace {

class LevelProgressTest : public levelflowtest::LevelFlowTest {
protected:
    LevelProgressTest() {
        windows = &Windows();
        Create();
        // The strip is watched with the player anywhere on the track, the finish included,
        // so the finish line does not end the race here.
        Level()->_finishObject->GetComponent<game::WinOrLose>()->_isActive = false;
    }

    // Where the player stands at a share of the way from the start to the finish.
    void PlacePlayer(float share) {
        engine::Vector3 at = Level()->StartPosition();
        at.x += (Level()->FinishPosition().x - at.x) * share;
        Player()->transform().SetPosition(at);
    }
    float IconX(const engine::Ref<engine::GameObject>& icon) const { return icon->transform().localPosition().x; }

    game::WindowsController* windows = nullptr;
};

TEST_F(LevelProgressTest, IconsAndFillFollowTheRacersAlongTheStrip) {
    game::Save::Progress().IncLevel();  // the second level: the strip says 2
    auto* strip = windows->ShowWindow<game::LevelProgressWindow>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->_text->text(), "2");
    const float start = strip->startIconPosition().x;
    const float end = strip->endIconPosition().x;
    EXPECT_FLOAT_EQ(end - start, strip->_iconsContainer->rect().width);
    EXPECT_FLOAT_EQ(start, -end) << "the ends lie either side of the strip's centre";

    // Short of the finish line: reaching it ends the race and closes the strip.
    for (const float share : {0.0f, 0.25f, 0.9f}) {
        PlacePlayer(share);
        Frames(1);
        EXPECT_NEAR(IconX(strip->_playerIcon), start + (end - start) * share, 1e-3f) << share;
        EXPECT_NEAR(strip->_fillingImage->fillAmount(), share, 1e-5f) << share;
    }
    const float opponent = Level()->CalculateOpponentProgress();
    EXPECT_NEAR(IconX(strip->_opponentIcon), start + (end - start) * opponent, 1e-3f);
}

TEST_F(LevelProgressTest, TheOpponentsIconGoesTheFrameTheOpponentDoes) {
    auto* strip = windows->ShowWindow<game::LevelProgressWindow>();
    Frames(1);
    EXPECT_TRUE(strip->_opponentIcon->activeSelf());
    engine::GameObject::Destroy(Opponent());
    Frames(1);  // destroyed at the end of this frame
    Frames(1);
    EXPECT_FALSE(strip->_opponentIcon->activeSelf());
    EXPECT_TRUE(strip->_playerIcon->activeSelf());
}

}  // namespace
}  // namespace screenstest
