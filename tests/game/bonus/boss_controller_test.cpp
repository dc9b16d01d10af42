// The early boss: it swerves into the vehicle's lane, then grows a stage, fires, rests,
// and grows the next one, until its stages run out.

#include <string>
#include <vector>

#include "bonus/boss_controller.h"
#include "bonus/bullet_script.h"
#include "bonus_fixture.h"

namespace bonustest {
namespace {

using engine::GameObject;

class BossControllerTest : public BonusTest {
public:
    GameObject* player = nullptr;
    game::BossController* boss = nullptr;
    std::vector<GameObject*> stages;

    void SetUp() override {
        BonusTest::SetUp();
        player = GameObject::Create("Player");
        player->transform().SetPosition({0, 0.5f, -1});
        GameObject* body = GameObject::Create("Boss");
        body->transform().SetPosition({10, 0, 2});
        GameObject* gun = GameObject::Create("GunPoint", &body->transform());
        gun->transform().SetLocalRotation(engine::EulerDegrees({0, -90, 0}));
        boss = body->AddComponent<game::BossController>();
        boss->gunPoint = gun;
        boss->bullet = engine::Resources::Load<GameObject>("Bonus/Objects/BossShot");
        boss->change = true;
        boss->peregrewCounter = 1;
        boss->waitingForPeregrew = 0.5f;
        boss->timeout = 0.25f;
        for (int i = 0; i < 3; ++i) {
            GameObject* stage = GameObject::Create("Stage" + std::to_string(i), &body->transform());
            stage->transform().SetLocalScale({1, 0.1f, 1});
            stage->SetActive(false);
            stages.push_back(stage);
            boss->sky.emplace_back(i == 1 ? nullptr : stage);
            boss->ground.emplace_back(i == 1 ? stage : nullptr);
        }
    }

    // What the boss is doing this frame.
    std::string Phase() const {
        if (!boss->logicActive) return "approach";
        if (boss->objects && boss->number >= static_cast<int>(boss->sky.size())) return "done";
        if (boss->objects) return "grow" + std::to_string(boss->number);
        if (boss->counter > 0) return "fire";
        return "rest";
    }
};

TEST_F(BossControllerTest, StagesGrowFireAndRestInOrder) {
    std::vector<std::string> phases;
    const std::string kCounted = "counted shot";
    std::vector<int> shotsPerPhase;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // The vehicle keeps its distance behind the boss, in its own lane.
        player->transform().SetPosition({boss->transform().position().x - 12, 0.5f, -1});
        const std::string phase = Phase();
        if (phases.empty() || phases.back() != phase) {
            phases.push_back(phase);
            shotsPerPhase.push_back(0);
        }
        // A shot is counted once and marked by name: a spent shot's memory can hold the next
        // one, so its address says nothing.
        for (auto* shot : engine::SceneManager::Current().FindObjectsOfType<game::BulletScript>()) {
            if (shot->gameObject()->name() == kCounted) continue;
            shot->gameObject()->SetName(kCounted);
            ++shotsPerPhase.back();
        }
    }
    const std::vector<std::string> expected{"approach", "grow0", "fire", "rest", "grow1", "fire", "rest", "grow2", "fire", "rest", "done"};
    EXPECT_EQ(phases, expected);
    ASSERT_EQ(shotsPerPhase.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] == "fire") {
            // One second at a shot every quarter of a second (the countdown runs on across stages).
            EXPECT_GE(shotsPerPhase[i], 3) << "phase " << i;
            EXPECT_LE(shotsPerPhase[i], 5) << "phase " << i;
        } else {
            EXPECT_EQ(shotsPerPhase[i], 0) << expected[i] << " (phase " << i << ") fires nothing";
        }
    }
    // Every stage has grown to its full height and stays on the road, off the boss.
    for (GameObject* stage : stages) {
        EXPECT_TRUE(stage->activeSelf());
        EXPECT_GE(stage->transform().localScale().y, boss->targetScale);
        EXPECT_NE(stage->transform().parent(), &boss->transform());
    }
    EXPECT_NEAR(boss->transform().position().z, -1, 0.1f) << "it drives in the vehicle's lane";
}

TEST_F(BossControllerTest, ItsShotsFlyBackAtTheVehicle) {
    player->transform().SetPosition({0, 0.5f, 2});
    for (int frame = 0; frame < 300 && engine::SceneManager::Current().FindObjectsOfType<game::BulletScript>().empty();
         ++frame) {
        Step();
        player->transform().SetPosition({boss->transform().position().x - 12, 0.5f, 2});
    }
    const auto shots = engine::SceneManager::Current().FindObjectsOfType<game::BulletScript>();
    ASSERT_FALSE(shots.empty());
    const float x = shots.front()->transform().position().x;
    Step(5);
    EXPECT_LT(shots.front()->transform().position().x, x);
}

}  // namespace
}  // namespace bonustest
