// The finish line decides once, for the first racer through it, and ignores everything
// else; progress along the track is measured on the world x axis from the player's start.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/levelflow_fixture.h"
#include "vehicle/win_or_lose.h"

namespace {

using engine::GameObject;
using game::EnumLevelResult;

class FinishLine : public levelflowtest::LevelFlowTest {
protected:
    // Dereferences the component without a null check, so a test calls it only after Create().
    game::WinOrLose& Finish() const { return *Level()->_finishObject->GetComponent<game::WinOrLose>(); }
};

TEST_F(FinishLine, AnythingButARacerPassesWithoutDecidingAndThePlayerThenWins) {
    Create();
    LaunchAndStartRace();
    GameObject* crate = GameObject::Create("Crate", &Level()->transform());
    // The crate gets a body and a collider as a racer would have, so a missing collider can't be
    // why it is ignored. Kinematic keeps forces and gravity from moving it.
    crate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    crate->AddComponent<engine::BoxCollider>();
    ReachFinish(crate);
    EXPECT_TRUE(results.empty());
    // The crate must not use up the single decision: the flag has to stay set for the player's
    // crossing below to count.
    EXPECT_TRUE(Finish()._isActive);

    ReachFinish(Player());
    EXPECT_EQ(results, (std::vector<EnumLevelResult>{EnumLevelResult::WIN}));
    EXPECT_FALSE(Finish()._isActive);
    // The player's win cleared the flag, so the opponent coming second adds no result and the
    // count stays at one.
    ReachFinish(Opponent());
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(FinishLine, AnInactiveFinishDecidesNothing) {
    Create();
    LaunchAndStartRace();
    Finish()._isActive = false;
    ReachFinish(Opponent());
    ReachFinish(Player());
    EXPECT_TRUE(results.empty());
}

class TrackProgress : public levelflowtest::LevelFlowTest {};

TEST_F(TrackProgress, RunsFromZeroAtTheStartToOneAtTheFinishOnTheXAxisOnly) {
    Create();
    const float start = Level()->StartPosition().x;
    const float finish = Level()->FinishPosition().x;
    struct Case {
        float x;
        float z;
        float expected;
    };
    // The cases on either side of the track pin the clamping: 5 before the start reads 0, not a
    // negative share, and 20 past the finish reads 1. The midpoint sits at z 7 and still reads
    // 0.5, so sideways distance adds nothing.
    for (const Case& c : {Case{start, 0, 0}, Case{start - 5, 0, 0}, Case{(start + finish) / 2, 7, 0.5f},
                          Case{finish, -3, 1}, Case{finish + 20, 0, 1}}) {
        Player()->transform().SetPosition({c.x, 4, c.z});
        Opponent()->transform().SetPosition({c.x, 0, c.z + 2});
        EXPECT_NEAR(Level()->CalculatePlayerProgress(), c.expected, 1e-5) << c.x;
        EXPECT_NEAR(Level()->CalculateOpponentProgress(), c.expected, 1e-5) << c.x;
    }
}

TEST_F(TrackProgress, AFinishAtTheStartXReadsZero) {
    Create();
    // With both ends at the same x the track length is zero, and the player stands 10 past it.
    // Dividing 10 by 0 would give infinity, so the result must be exactly 0.
    Level()->_finishObject->transform().SetPosition(Level()->StartPosition());
    Player()->transform().SetPosition(Level()->StartPosition() + engine::Vector3{10, 0, 0});
    EXPECT_EQ(Level()->CalculatePlayerProgress(), 0);
    EXPECT_EQ(Level()->CalculateOpponentProgress(), 0);
}

}  // namespace
