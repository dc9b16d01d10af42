/*
 * Checks how hit points fall, come back and run out, and which events announce each change. Each
 * test builds its target through Make, which records the three events as text in one shared list,
 * so both their order and their values can be compared. Tests clear that list after a hit when
 * only later events matter, and advance frames to let regeneration run.
 */
#include "vehicle/health_component.h"

#include "support/engine_fixture.h"
#include "util/game_exception.h"

namespace {

using engine::GameObject;
using game::HealthComponent;

class HealthTest : public enginetest::EngineTest {
protected:
    HealthComponent* health = nullptr;
    std::vector<std::string> events;

    // The limits are set on a prototype and the target is instantiated from it, so the copy starts
    // up with them already in place. The prototype is a local that ends with this call; only the
    // copy is kept in the health field.
    HealthComponent* Make(float maxHealth, float regeneration) {
        GameObject prototype("Target");
        auto* authored = prototype.AddComponent<HealthComponent>();
        authored->_maxHealth = maxHealth;
        authored->_regenerationPerSecond = regeneration;
        health = GameObject::Instantiate(prototype)->GetComponent<HealthComponent>();
        health->OnChangeValue.Subscribe([this](float ratio) { events.push_back("ratio " + std::to_string(ratio)); });
        health->OnDamageTaken.Subscribe([this](float amount) { events.push_back("damage " + std::to_string(amount)); });
        health->OnDied.Subscribe([this] { events.push_back("died"); });
        return health;
    }
};

TEST_F(HealthTest, StartsFullAndDamageRaisesRatioThenAmount) {
    Make(200, 0);
    EXPECT_FLOAT_EQ(health->Health(), 200);
    EXPECT_TRUE(events.empty());
    health->ApplyDamage(50);
    // 200 less 50 leaves 150, and 150 / 200 is 0.75; std::to_string prints six decimals.
    EXPECT_EQ(events, (std::vector<std::string>{"ratio 0.750000", "damage 50.000000"}));
    EXPECT_FALSE(health->IsDead());
}

TEST_F(HealthTest, OverkillLeavesExactlyZeroAndEveryLaterHitDiesAgain) {
    Make(100, 10);
    health->ApplyDamage(250);
    EXPECT_FLOAT_EQ(health->Health(), 0);
    EXPECT_TRUE(health->IsDead());
    events.clear();
    // Even a hit of zero on a dead target raises all three events again, so a subscriber to OnDied
    // must cope with repeated calls.
    health->ApplyDamage(0);
    EXPECT_EQ(events, (std::vector<std::string>{"ratio 0.000000", "damage 0.000000", "died"}));
    Frames(5);
    EXPECT_FLOAT_EQ(health->Health(), 0);  // the dead do not regenerate
}

TEST_F(HealthTest, ANegativeAmountIsRefusedBeforeAnythingChanges) {
    Make(100, 0);
    try {
        health->ApplyDamage(-1);
        FAIL() << "expected a failure";
    } catch (const game::GameException& error) {
        EXPECT_STREQ(error.what(), "Damage amount is less than zero. Don't do that!");
    }
    EXPECT_FLOAT_EQ(health->Health(), 100);
    EXPECT_TRUE(events.empty());
}

TEST_F(HealthTest, RegenerationPausesForOneFrameAfterAHitAndNeverPassesFull) {
    Make(100, 10);
    Frames(3, 0.1);
    EXPECT_TRUE(events.empty());  // full health: nothing happens
    health->ApplyDamage(5);
    events.clear();
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(health->Health(), 95);  // the frame after a hit skips regeneration
    // 10 a second over a 0.1 second frame gives back 1 point, from 95 to 96.
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(health->Health(), 96);
    EXPECT_EQ(events.size(), 1u);
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(health->Health(), 100);
    // The first event came with 96, and 97 to 100 add four more; the other six of the ten frames
    // raise none.
    EXPECT_EQ(events.size(), 5u);  // one change per frame until full, then quiet
}

TEST_F(HealthTest, ARatioWithAMaximumBelowOneDividesByOne) {
    // Full health of 0.5 is divided by 1 instead of 0.5, so the ratio reads 0.5 although nothing
    // was lost.
    Make(0.5f, 0);
    EXPECT_FLOAT_EQ(health->HealthRatio(), 0.5f);
}

}  // namespace
