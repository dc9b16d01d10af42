// The leader crown: over whichever racer is ahead (the player on a tie), spinning, and
// gone as soon as either racer reaches the finish.
#include "opponents/race_leader_presenter.h"

#include <string>

#include "app/opponent_level.h"
#include "engine/resources/resources.h"
#include "opponents_fixture.h"
#include "support/vector_near.h"
#include "util/game_exception.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::OpponentLevel;
using game::RaceLeaderPresenter;
using tweentest::Near;

// The members are initialised from top to bottom, and Racer uses levelObject, so levelObject must
// stay declared before the two racers.
class LeaderCrown : public opponentstest::OpponentsTest {
protected:
    GameObject* levelObject = GameObject::Create("Level 3");
    OpponentLevel* level = levelObject->AddComponent<OpponentLevel>();
    RaceLeaderPresenter* leader = levelObject->AddComponent<RaceLeaderPresenter>();
    GameObject* player = Racer("Player");
    GameObject* opponent = Racer("Opponent");
    GameObject* finish = GameObject::Create("Finish", &levelObject->transform());

    LeaderCrown() {
        engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
        finish->transform().SetPosition({100, 0, 0});
        level->_player = player;
        // The level refers to the opponent through its PathFollower but to the player as a plain
        // object, so this component has to be added for the level to count as having an opponent.
        level->_opponent = opponent->AddComponent<engine::PathFollower>();
        level->_finishObject = finish;
    }

    GameObject* Racer(const std::string& name) {
        GameObject* racer = GameObject::Create(name, &levelObject->transform());
        GameObject::Create("CrownPos", &racer->transform())->transform().SetLocalPosition({0, 2, 0});
        return racer;
    }
    // The racers keep different z values, so their anchors stay apart even when their x is equal.
    // Without that gap, the tie case could not tell whose crown it is.
    void Place(float playerX, float opponentX) {
        player->transform().SetPosition({playerX, 0, 0});
        opponent->transform().SetPosition({opponentX, 0, 3});
    }
    GameObject* Crown() const { return leader->Crown(); }
    Vector3 AnchorOf(GameObject* racer) const { return racer->transform().Find("CrownPos")->position(); }
};

TEST_F(LeaderCrown, IsCreatedHiddenFromItsResourceAndBelongsToTheLevel) {
    leader->Init(level);
    ASSERT_NE(Crown(), nullptr);
    EXPECT_EQ(Crown()->name(), "Crown(Clone)");
    // The crown exists after Init but stays hidden until Launch and a frame have passed.
    EXPECT_FALSE(Crown()->activeSelf());
    EXPECT_EQ(Crown()->transform().parent(), &levelObject->transform());
}

TEST_F(LeaderCrown, SitsOverTheRacerAheadWithATieGoingToThePlayer) {
    leader->Init(level);
    leader->Launch();
    struct Case {
        float playerX;
        float opponentX;
        bool overPlayer;
    };
    // The finish is at x 100. A place behind zero counts as no progress, so -5 against 0 is a tie
    // and goes to the player, while -5 against 2 puts the opponent ahead. The rows run in one
    // race, so the crown also has to change heads and come back.
    for (const Case& c : {Case{10, 5, true}, Case{10, 30, false}, Case{40, 40, true}, Case{-5, 0, true}, Case{-5, 2, false},
                          Case{60, 20, true}}) {
        Place(c.playerX, c.opponentX);
        Frames(1, 0.02);
        EXPECT_TRUE(Crown()->activeSelf());
        EXPECT_TRUE(Near(Crown()->transform().position(), AnchorOf(c.overPlayer ? player : opponent)))
            << c.playerX << " vs " << c.opponentX;
    }
}

TEST_F(LeaderCrown, SpinsAboutItsUpAxisAtSixtyDegreesASecond) {
    leader->Init(level);
    Place(10, 5);
    leader->Launch();
    // One frame puts the crown in place before its rotation is taken as the starting point.
    Frames(1, 0.02);
    const engine::Quaternion before = Crown()->transform().rotation();
    Frames(25, 0.02);  // half a second
    const Vector3 up = Crown()->transform().up();
    // Undoing the starting rotation leaves just the turn made since then. The angle of its forward
    // vector is 0.5 seconds * 60 degrees, which is 30.
    const Vector3 forward = glm::inverse(before) * Crown()->transform().rotation() * Vector3{0, 0, 1};
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 30, 0.01);
    EXPECT_TRUE(Near(up, before * Vector3{0, 1, 0}));
}

TEST_F(LeaderCrown, DisappearsOnceEitherRacerReachesTheFinish) {
    // The second pass calls Init and Launch again on the same presenter, so it also shows that a
    // crown hidden by one finish comes back in a new race.
    for (const bool playerFirst : {true, false}) {
        leader->Init(level);
        Place(50, 40);
        leader->Launch();
        Frames(2, 0.02);
        ASSERT_TRUE(Crown()->activeSelf());
        if (playerFirst) {
            // Exactly on the finish line counts as reaching it. The other branch goes 20 units
            // past, since a racer may overshoot within one step.
            Place(100, 40);
        } else {
            Place(50, 120);
        }
        Frames(2, 0.02);
        EXPECT_FALSE(Crown()->activeSelf()) << (playerFirst ? "player first" : "opponent first");
        // Both racers are back before the finish, so a crown judged by position alone would
        // reappear.
        Place(50, 40);  // nothing brings it back in this race
        Frames(2, 0.02);
        EXPECT_FALSE(Crown()->activeSelf());
    }
}

TEST_F(LeaderCrown, ALevelWithoutAnOpponentShowsNoCrown) {
    // Cleared before Init, which must accept it. The crown is still created but stays hidden, as
    // there is nobody to compare the player with.
    level->_opponent = nullptr;
    leader->Init(level);
    leader->Launch();
    Frames(3, 0.02);
    EXPECT_FALSE(Crown()->activeSelf());
}

TEST_F(LeaderCrown, AMissingAnchorNamesTheChild) {
    // This player has no CrownPos child. The failure must come from Init, at setup, and not later
    // during the race.
    level->_player = GameObject::Create("Bare", &levelObject->transform());
    try {
        leader->Init(level);
        FAIL() << "expected a failure";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Child not found CrownPos");
    }
}

}  // namespace
