// The cow shower: what a falling cow pays and when the run ends.

#include <algorithm>
#include <vector>

#include "bonus/control.h"
#include "bonus/cow_down.h"
#include "bonus/spawn_fly_cows.h"
#include "bonus_fixture.h"
#include "engine/physics/collider.h"
#include "loot/money.h"
#include "save/save_load_operations.h"

namespace bonustest {
namespace {

using engine::GameObject;
using engine::Vector3;

// These tests drop cows over a road and a stopped vehicle, then read the spawner's counters, the
// coins in the scene and the banked money. A cow that touches something adds to dead, and one that
// lands on the vehicle also adds to caught and pays three coins. The spawner starts inactive so
// that each test can choose its setup, and two of the tests place the cows themselves while the
// last lets the spawner drop them.
class CowsTest : public BonusTest {
public:
    GameObject* ground = nullptr;
    GameObject* spawnerObject = nullptr;
    game::SpawnFlyCows* spawner = nullptr;

    void SetUp() override {
        BonusTest::SetUp();
        ground = GameObject::Create("Road");
        ground->SetLayer(10);
        // The box is 1 high and centred at -0.5, so the road's surface is at y = 0.
        ground->transform().SetPosition({0, -0.5f, -1});
        ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 6});
        spawnerObject = GameObject::Create("Spawner");
        // The object is switched off before the component is added, so the spawner does nothing
        // until a test activates it.
        spawnerObject->SetActive(false);
        spawner = spawnerObject->AddComponent<game::SpawnFlyCows>();
    }

    std::vector<game::Money*> Coins() {
        std::vector<game::Money*> coins;
        for (auto* coin : engine::SceneManager::Current().FindObjectsOfType<game::Money>()) coins.push_back(coin);
        return coins;
    }
};

TEST_F(CowsTest, ACowOnTheGroundPaysNothingButIsGoneAndOneCaughtPaysThreeCoins) {
    spawnerObject->SetActive(true);
    spawner->countSpawn = 0;  // the test drops its own cows
    // The spawner drops none itself, so spawn is set by hand to the number of cows the test
    // places.
    spawner->spawn = 2;
    GameObject& player = Spawn("Bonus/Objects/Vehicle", {10, 0.5f, -1}, "Player");
    player.GetComponent<game::Control>()->Stop();
    Step();
    GameObject& landing = Spawn("Bonus/Objects/FallingCow", {0, 3, -1});
    // This cow shares the vehicle's x of 10 and comes down on it. The one at x = 0 has only road
    // below.
    GameObject& caught = Spawn("Bonus/Objects/FallingCow", {10, 3, -1});
    // The cows are destroyed during the test. A Ref then tests as false, where a plain pointer
    // would dangle.
    const engine::Ref<GameObject> landingRef = &landing;
    const engine::Ref<GameObject> caughtRef = &caught;
    // Only counted once it touches something.
    Step(5);
    EXPECT_EQ(spawner->dead, 0);
    Step(30);
    EXPECT_FALSE(landingRef);
    EXPECT_FALSE(caughtRef);
    // dead counts both cows, the caught one included, so the number that missed is dead minus
    // caught: 2 - 1 = 1.
    EXPECT_EQ(spawner->dead, 2);
    EXPECT_EQ(spawner->caught, 1);
    EXPECT_EQ(Coins().size(), 3u);
    // One caught cow gives 3 coins worth 1 each. The cow on the road adds nothing, or the sum
    // would be higher.
    EXPECT_EQ(game::SaveLoadOperations::Moneys(), 3) << "banked as they leave";
    Step(30);
    EXPECT_TRUE(Coins().empty()) << "gone once they have reached the corner";
}

TEST_F(CowsTest, CaughtCowsCoinsLeaveOneAfterAnotherForTheBonusPurse) {
    spawnerObject->SetActive(true);
    spawner->countSpawn = 0;
    spawner->spawn = 1;
    Spawn("Bonus/Objects/Vehicle", {0, 0.5f, -1}, "Player").GetComponent<game::Control>()->Stop();
    Step();
    Spawn("Bonus/Objects/FallingCow", {0, 2.2f, -1});
    std::vector<float> waits;
    // The loop stops at the first frame that has coins, so the waits are read while the coins are
    // still staggered.
    for (int frame = 0; frame < 20 && waits.empty(); ++frame) {
        Step();
        for (game::Money* coin : Coins()) waits.push_back(coin->count);
    }
    ASSERT_EQ(waits.size(), 3u);
    // Sorting makes the gaps independent of the order in which the scene search returns the coins.
    std::sort(waits.begin(), waits.end());
    // Each coin is banked as it leaves; each one 0.1 s after the one before.
    EXPECT_NEAR(waits[1] - waits[0], 0.1f, 1e-4f);
    EXPECT_NEAR(waits[2] - waits[1], 0.1f, 1e-4f);
    EXPECT_EQ(game::SaveLoadOperations::Moneys(), 3);
}

TEST_F(CowsTest, TheSpawnerDropsItsCowsOnlyInTheBonusRunAndEndsItOnceEveryCowIsGone) {
    GameObject& win = *GameObject::Create("Win");
    win.SetActive(false);
    spawner->win = &win;
    spawner->count = 0.5;
    // countSpawn is what is left to drop and spawn is what has been dropped: they go from 3 and 0
    // to 0 and 3.
    spawner->countSpawn = 3;
    spawner->cows = engine::Resources::Load<GameObject>("Bonus/Objects/FallingCow");
    // The spawner is at x = 20 and the vehicle waits at x = 0, so these cows land on the road and
    // caught stays 0.
    spawnerObject->transform().SetPosition({20, 4, -1});
    spawnerObject->transform().SetLocalScale({2, 1, 1});
    GameObject& player = Spawn("Bonus/Objects/Vehicle", {0, 0.5f, -1}, "Player");
    auto* control = player.GetComponent<game::Control>();
    control->Stop();
    spawnerObject->SetActive(true);
    // 60 frames of 0.02 s make 1.2 s, longer than two drop intervals of 0.5 s, so a spawner that
    // ignored the run's state would have dropped cows by now.
    Step(60);
    EXPECT_EQ(spawner->countSpawn, 3) << "no cow before the bonus run starts";
    control->set2();
    Step(60);  // 1.2 s: three cows at 0, 0.5 and 1 s, the first has landed
    EXPECT_EQ(spawner->countSpawn, 0);
    EXPECT_EQ(spawner->spawn, 3);
    // All the cows are dropped but not all have landed. The end must wait for dead to reach 3, not
    // for countSpawn to reach 0.
    EXPECT_FALSE(spawner->end);
    EXPECT_FALSE(win.activeSelf());
    Step(60);
    EXPECT_EQ(spawner->dead, 3);
    EXPECT_EQ(spawner->caught, 0);
    EXPECT_TRUE(spawner->end);
    EXPECT_TRUE(win.activeSelf());
    // The vehicle was stopped by hand earlier, so any gain in x from here comes from the end of
    // the run.
    const float x = player.transform().position().x;
    Step(10);
    EXPECT_GT(player.transform().position().x, x) << "the vehicle drives off once the run is over";
}

}  // namespace
}  // namespace bonustest
