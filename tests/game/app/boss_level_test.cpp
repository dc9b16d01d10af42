// A boss level from the countdown to its one result: the boss is announced, the fight
// starts with the race, the health bar and the screen-edge indicator follow the boss, and
// the first death decides the level.
#include <vector>

#include "app/boss_level.h"
#include "screens/boss_health_bar_ui.h"
#include "screens/lose_window.h"
#include "screens/traffic_light_window.h"
#include "screens/win_window.h"
#include "support/levelflow_fixture.h"
#include "ui/screenbound_indicator_window.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"

namespace {

using game::EnumLevelResult;
using Phase = game::HelicopterComponent::Phase;

// Plays a boss level through the real level flow. The constructor moves the saved progress to
// level 4 before Create, since the progress decides which level is built. Each test then launches
// the loop, lets simulated time pass the countdown, deals a killing blow and looks at the recorded
// results, the visible windows and the saved level. The accessors look the level up through the
// session on each call, so they follow a level created anew in the middle of a test.
class BossLevelTest : public levelflowtest::LevelFlowTest {
protected:
    BossLevelTest() {
        game::Save::Progress().JumpTo(4);
        Create();
    }
    game::BossLevel& Boss() const { return *dynamic_cast<game::BossLevel*>(Session().Level()); }
    game::HealthComponent& BossHealth() const { return *Boss().Boss()->Health(); }
    game::HealthComponent& PlayerHealth() const {
        return *Boss().Player()->GetComponent<game::HealthComponent>();
    }
    // Damage equal to the maximum kills in one call, however much health is left.
    static void Kill(game::HealthComponent& health) { health.ApplyDamage(health.MaxHealth()); }
    template <class W>
    bool Visible() const {
        return Windows().IsWindowVisible<W>();
    }
};

TEST_F(BossLevelTest, TheCountdownAnnouncesTheBossAndTheFightStartsWithTheRace) {
    ASSERT_EQ(Boss().Type(), game::LevelType::BOSS);
    loop->LaunchLevel();
    // One second is still inside the countdown, so the boss must be idle. The further 1.2 seconds
    // below bring the total to 2.2, when the race is on and the boss has left Idle.
    Seconds(1);
    auto* light = Windows().GetOrCreateWindow<game::TrafficLightWindow>();
    EXPECT_TRUE(light->_bossMessage->gameObject()->activeSelf());
    EXPECT_FALSE(light->_message->gameObject()->activeSelf());
    EXPECT_EQ(Boss().Boss()->CurrentPhase(), Phase::Idle);
    Seconds(1.2);
    EXPECT_NE(Boss().Boss()->CurrentPhase(), Phase::Idle);
    ASSERT_TRUE(Visible<game::BossHealthBarUI>());
    EXPECT_EQ(Windows().GetOrCreateWindow<game::BossHealthBarUI>()->Target(), &BossHealth());
    EXPECT_TRUE(Visible<game::ScreenboundIndicatorWindow>());
    EXPECT_TRUE(Boss().Player()->GetComponent<game::PlayerControl>()->gameActive);
}

TEST_F(BossLevelTest, TheBosssDeathWinsOnceStopsTheVehicleAndALaterDeathIsIgnored) {
    // Taken before the launch and compared at the very end, after the second death, so a level
    // counted twice would show.
    const uint32_t completed = game::Save::Progress().Level();
    loop->LaunchLevel();
    Seconds(2.2);
    Kill(BossHealth());
    // No frame runs between the blow and this check: the result is reported within the call that
    // deals the damage.
    EXPECT_EQ(results, (std::vector<EnumLevelResult>{EnumLevelResult::WIN}));
    EXPECT_TRUE(Visible<game::WinWindow>());
    EXPECT_EQ(Windows().GetOrCreateWindow<game::WinWindow>()->_subtitle->Term(), game::WinWindow::BOSS_SUBTITLE);
    EXPECT_FALSE(Visible<game::BossHealthBarUI>());
    EXPECT_FALSE(Boss().Player()->GetComponent<game::PlayerControl>()->gameActive);
    Frames(2);
    // The level is already won here. This death must add no result, open no lose window and leave
    // the progress alone.
    Kill(PlayerHealth());
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(Visible<game::LoseWindow>());
    EXPECT_EQ(game::Save::Progress().Level(), completed + 1) << "advanced once";
}

// Both die in the same frame, in either order, or one after the other: the first death
// decides, and only its window opens.
TEST_F(BossLevelTest, WhenBothDieTheFirstDeathDecides) {
    struct Case {
        bool bossFirst;
        int framesBetween;
        EnumLevelResult result;
    };
    for (const Case& c : {Case{true, 0, EnumLevelResult::WIN}, Case{false, 0, EnumLevelResult::FAIL},
                          Case{false, 5, EnumLevelResult::FAIL}}) {
        SCOPED_TRACE(c.bossFirst ? "boss first" : "player first");
        // The rounds share one fixture, so each clears what the last one left: its results, its
        // open windows and its progress, which a win has moved past level 4. Create then builds a
        // fresh level with both sides alive.
        results.clear();
        Windows().HideVisibleStack();
        game::Save::Progress().JumpTo(4);
        Create();
        loop->LaunchLevel();
        Seconds(2.2);
        Kill(c.bossFirst ? BossHealth() : PlayerHealth());
        // With 0 no frame passes and both deaths fall in the same one; with 5 the second comes
        // after the level was decided.
        Frames(c.framesBetween);
        Kill(c.bossFirst ? PlayerHealth() : BossHealth());
        Frames(2);
        EXPECT_EQ(results, (std::vector<EnumLevelResult>{c.result}));
        // Checking both windows against the one result also proves that the loser's window stays
        // closed.
        EXPECT_EQ(Visible<game::WinWindow>(), c.result == EnumLevelResult::WIN);
        EXPECT_EQ(Visible<game::LoseWindow>(), c.result == EnumLevelResult::FAIL);
    }
}

}  // namespace
