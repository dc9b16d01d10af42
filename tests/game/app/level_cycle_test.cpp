// One level from its creation to its result: building under the holder, launching, the
// countdown with the opponent's appearance, the race, victory and loss, and what the game
// loop tells its listeners.
#include <string>

#include "engine/core/errors.h"
#include "engine/haptics/haptics.h"
#include "engine/haptics/haptics_device.h"
#include "loot/coins_counter_window.h"
#include "opponents/nickname_generator.h"
#include "opponents/race_leader_presenter.h"
#include "screens/level_progress_window.h"
#include "screens/lose_window.h"
#include "screens/main_window.h"
#include "screens/traffic_light_window.h"
#include "screens/tutorial_window.h"
#include "screens/win_window.h"
#include "services/vibration.h"
#include "support/levelflow_fixture.h"
#include "util/null_resources_load_exception.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"

namespace {

using engine::GameObject;
using game::EnumLevelResult;

// These tests take one level through its whole life on the fixture's game loop. Create builds the
// level, a launch starts the countdown, and running frames or seconds moves the clock until the
// race begins. A finish, a death or a skip then ends it, and the outcome is read from the results
// and launches that the fixture records. Order matters: the opponent gets its path before the
// launch, and the windows are hidden before the next level is built. The saved progress decides
// which level a later Create builds, so a win and a loss differ in what comes next.
class LevelCycle : public levelflowtest::LevelFlowTest {
protected:
    game::PlayerControl& Control() const { return *Player()->GetComponent<game::PlayerControl>(); }
    template <class W>
    bool Visible() const {
        return Windows().IsWindowVisible<W>();
    }
    // Haptics on a device that keeps what it plays, with the player's switch on.
    engine::RecordingHapticsDevice& RecordHaptics() {
        auto device = std::make_unique<engine::RecordingHapticsDevice>(true);
        // The reference is taken before the move, because device is null afterwards. It points at
        // the heap object, which stays where it is when Haptics takes ownership, so it is good for
        // as long as Haptics keeps that device.
        engine::RecordingHapticsDevice& recorder = *device;
        engine::Haptics::Install(engine).SetDevice(std::move(device));
        game::Vibration::Enable();
        return recorder;
    }
    std::vector<GameObject*> Holders() {
        std::vector<GameObject*> holders;
        for (GameObject* object : engine.scenes().GetActiveScene()->GetRootGameObjects()) {
            // A holder already marked for destruction can still be listed among the scene's roots,
            // so it is left out of the count.
            if (object->name() == "LevelHolder" && !object->destroyPending()) holders.push_back(object);
        }
        return holders;
    }
};

TEST_F(LevelCycle, BuildingTwiceLeavesOneHolderWithTheCurrentLevelOnTheStartCamera) {
    Create();
    Create();
    const auto holders = Holders();
    // Stops the test here on a wrong count, since the lines below index holders[0].
    ASSERT_EQ(holders.size(), 1u);
    ASSERT_EQ(holders[0]->transform().childCount(), 1);
    EXPECT_EQ(holders[0]->transform().GetChild(0)->gameObject()->name(), "Level 1");
    EXPECT_EQ(Session().LevelHolder(), holders[0]);
    EXPECT_TRUE(Visible<game::MainWindow>());
    EXPECT_TRUE(Visible<game::CoinsCounterWindow>());
    EXPECT_EQ(game::CameraManager::GetActiveCamera()->type, game::CameraTypeEnum::START);
    EXPECT_EQ(game::CameraManager::GetTarget(), Player());
    EXPECT_EQ(Level()->StartPosition(), (engine::Vector3{0, 1, 0}));  // where the template puts the player
    EXPECT_FALSE(Opponent()->activeSelf());  // shown only during the countdown
    EXPECT_TRUE(results.empty());
}

TEST_F(LevelCycle, CoinsOfTheLastRunStayUntilLaunchAndThePlayStartsOneFrameLater) {
    Create();
    // The 7 coins must outlive the second Create and drop to 0 only in LaunchLevel, so building a
    // level must not reset them.
    Session().AddEarnedCoins(7);
    Create();
    EXPECT_EQ(Session().EarnedCoins(), 7);
    GiveOpponentAPath();
    loop->LaunchLevel();
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(Session().EarnedCoins(), 0);
    // The launch is counted at once, but the countdown window opens only when the next frame runs.
    EXPECT_FALSE(Visible<game::TrafficLightWindow>());
    Frames(1);
    EXPECT_TRUE(Visible<game::TrafficLightWindow>());
}

TEST_F(LevelCycle, TheOpponentAppearsDuringTheCountdownAndTheRaceStartsAfterTwoSeconds) {
    Create();
    GiveOpponentAPath();
    loop->LaunchLevel();
    Seconds(0.5);
    EXPECT_FALSE(Opponent()->activeSelf());
    // 0.5 + 0.8 = 1.3 seconds into the countdown.
    Seconds(0.8);  // the second lamp has lit
    EXPECT_TRUE(Opponent()->activeSelf());
    auto* nickname = Opponent()->GetComponentInChildren<game::NicknameGenerator>();
    EXPECT_FALSE(nickname->_text->text().empty());
    auto* leader = Level()->GetComponent<game::RaceLeaderPresenter>();
    ASSERT_NE(leader->Crown(), nullptr);
    EXPECT_TRUE(leader->Crown()->activeSelf());
    // The opponent is visible by now, but neither vehicle may move: the player's control is
    // inactive and the opponent does not follow its path yet.
    EXPECT_FALSE(Control().gameActive);
    EXPECT_FALSE(Level()->Opponent()->follow);

    // 1.3 + 0.9 = 2.2 seconds, just past the two-second countdown, so the race has begun.
    Seconds(0.9);
    EXPECT_FALSE(Visible<game::TrafficLightWindow>());
    EXPECT_TRUE(Control().gameActive);
    EXPECT_TRUE(Level()->Opponent()->follow);
    EXPECT_TRUE(Visible<game::LevelProgressWindow>());
    EXPECT_TRUE(Visible<game::TutorialWindow>());
    EXPECT_EQ(game::CameraManager::GetActiveCamera()->type, game::CameraTypeEnum::PLAY);
    EXPECT_EQ(game::CameraManager::GetTarget(), Player());
}

TEST_F(LevelCycle, AVictoryShowsTheWinScreenThenAdvancesAndReportsWinAndTheNextLevelIsBuilt) {
    Create();
    LaunchAndStartRace();
    // Recording starts only once the race is running, so the list compared below holds the
    // victory's pattern and nothing from the launch.
    const engine::RecordingHapticsDevice& haptics = RecordHaptics();
    bool winShownFirst = false;
    uint32_t levelAtResult = 0;
    // The window and the level id are sampled inside the callback, because checks made after
    // ReachFinish could not tell whether they changed before or after the result was raised.
    loop->OnComplete.Subscribe([&](EnumLevelResult) {
        winShownFirst = Visible<game::WinWindow>();
        levelAtResult = game::Save::Progress().LevelId();
    });
    ReachFinish(Player());
    EXPECT_EQ(results, (std::vector<EnumLevelResult>{EnumLevelResult::WIN}));
    EXPECT_TRUE(winShownFirst);
    EXPECT_EQ(haptics.played(), std::vector<engine::HapticPattern>{engine::HapticPattern::Success});
    EXPECT_EQ(levelAtResult, 2u);  // advanced before the result was raised
    EXPECT_FALSE(Control().gameActive);
    EXPECT_FALSE(Visible<game::LevelProgressWindow>());
    EXPECT_FALSE(Visible<game::TutorialWindow>());

    Windows().HideVisibleStack();
    // The win moved the saved level from 1 to 2, and Create takes its level from there.
    Create();
    EXPECT_EQ(Session().Level()->gameObject()->name(), "Level 2");
}

TEST_F(LevelCycle, ALossShowsTheLoseScreenStopsTheVehicleAndRebuildsTheSameLevel) {
    Create();
    LaunchAndStartRace();
    const engine::RecordingHapticsDevice& haptics = RecordHaptics();
    // The opponent crosses first, which makes the result FAIL and leaves the saved level at 1, so
    // the Create at the end builds "Level 1" again.
    ReachFinish(Opponent());
    EXPECT_EQ(results, (std::vector<EnumLevelResult>{EnumLevelResult::FAIL}));
    EXPECT_TRUE(Visible<game::LoseWindow>());
    EXPECT_EQ(haptics.played(), std::vector<engine::HapticPattern>{engine::HapticPattern::Failure});
    EXPECT_FALSE(Control().gameActive);
    EXPECT_EQ(game::Save::Progress().LevelId(), 1u);

    ReachFinish(Player());  // the finish has decided: later racers change nothing
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(Visible<game::WinWindow>());

    Windows().HideVisibleStack();
    Create();
    EXPECT_EQ(Session().Level()->gameObject()->name(), "Level 1");
}

TEST_F(LevelCycle, ThePlayersDeathLosesTheLevelAndRemovesTheVehicle) {
    Create();
    LaunchAndStartRace();
    auto* health = Player()->GetComponent<game::HealthComponent>();
    // One hit as large as the maximum health is enough to kill, with no need for the race to reach
    // the finish.
    health->ApplyDamage(health->MaxHealth());
    EXPECT_EQ(results, (std::vector<EnumLevelResult>{EnumLevelResult::FAIL}));
    EXPECT_TRUE(Visible<game::LoseWindow>());
    EXPECT_FALSE(Player()->activeSelf());
}

TEST_F(LevelCycle, SkipReportsSkipAndChangesNothingElse) {
    Create();
    // Skipping needs no launch. The loop only reports it: the saved level stays at 1, so moving on
    // is left to whoever hears the result.
    loop->SkipLevel();
    EXPECT_EQ(results, (std::vector<EnumLevelResult>{EnumLevelResult::SKIP}));
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(game::Save::Progress().LevelId(), 1u);
}

TEST_F(LevelCycle, CreateAndLaunchBuildsTheCurrentLevelWhateverItIsAskedForThenLaunches) {
    // The argument 2 has no effect on the choice: the saved progress says level 1. The call itself
    // launches nothing; the level is there after one frame, and the launch and its countdown
    // window follow within two more.
    loop->CreateAndLaunch(2);
    EXPECT_EQ(launches, 0);
    Frames(1);
    EXPECT_EQ(Session().Level()->gameObject()->name(), "Level 1");
    Frames(2);
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(Visible<game::TrafficLightWindow>());
}

TEST_F(LevelCycle, ATemplateWithoutItsPlayerOrALevelWithoutATemplateFailsClearly) {
    // Creating level 3 succeeds although its template has no player. The failure comes only when
    // Init looks for the player.
    Session().CreateLevel(3);
    EXPECT_THROW(Session().Level()->Init(), engine::NullReferenceException);
    Session().TryClear();
    try {
        Session().CreateLevel(9);
        // Reached only if CreateLevel did not throw; FAIL then ends the test with a message.
        FAIL() << "expected a failure";
    } catch (const game::NullResourcesLoadException& error) {
        // The message carries the resource path, formed from the level id 9, which tells a
        // maintainer which template is absent.
        EXPECT_STREQ(error.what(), "File Levels/Level9 not found.");
    }
    // The holder exists even though the build failed. The frame that follows lets pending
    // destruction finish, so the child count shows that neither level 3 nor a half-built level 9
    // is left under it.
    ASSERT_NE(Session().LevelHolder(), nullptr);
    Frames(1);
    EXPECT_EQ(Session().LevelHolder()->transform().childCount(), 0);
}

}  // namespace
