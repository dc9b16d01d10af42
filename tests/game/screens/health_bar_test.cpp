// Health bars: the fill follows the owner's health ratio in the gradient's colour, the
// player's bar shows only while hurt, death hides the graphics, and a new owner takes
// every subscription with it.

#include <gtest/gtest.h>

#include "engine/templates/component_registry.h"
#include "screens/boss_health_bar_ui.h"
#include "screens/player_health_bar_ui.h"
#include "support/screens_fixture.h"
#include "vehicle/health_component.h"

namespace screenstest {
namespace {

using game::HealthComponent;

class HealthBarTest : public ScreensTest {
protected:
    // The maximum is set on a prototype before instantiating, so the copy has it from the
    // beginning. The prototype ends with this call; the returned component belongs to the copy.
    HealthComponent* MakeOwner(const char* name, float maxHealth) {
        engine::GameObject prototype(name);
        prototype.AddComponent<HealthComponent>()->_maxHealth = maxHealth;
        return engine::GameObject::Instantiate(prototype)->GetComponent<HealthComponent>();
    }

    // Needs both graphics active, parents included, so one hidden graphic or a hidden window is
    // enough for false.
    static bool Shown(const game::HealthBarUI& bar) {
        return bar._fill->gameObject()->activeInHierarchy() && bar._background->gameObject()->activeInHierarchy();
    }
};

TEST_F(HealthBarTest, PlayerBarShowsOnlyWhileHurtFilledAndColouredByTheRatio) {
    HealthComponent* player = MakeOwner("Player", 100);
    auto* bar = windows->ShowWindow<game::PlayerHealthBarUI>(player);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(Shown(*bar));  // full health: no bar

    player->ApplyDamage(30);
    EXPECT_TRUE(Shown(*bar));
    // 100 - 30 leaves 70, and 70 / 100 is 0.7.
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 0.7f);
    const engine::Color expected = bar->_colours.Evaluate(0.7f);
    EXPECT_EQ(bar->_fill->color(), expected);
    // Without a different colour at full health, the check above would also pass for a bar that
    // never recoloured.
    EXPECT_NE(expected, bar->_colours.Evaluate(1.0f));

    player->ApplyDamage(70);
    EXPECT_FALSE(Shown(*bar));  // died: the graphics go, the window stays
    EXPECT_TRUE(bar->IsVisible());
}

TEST_F(HealthBarTest, RegenerationBackToFullHidesThePlayerBar) {
    engine::GameObject prototype("Player");
    auto* authored = prototype.AddComponent<HealthComponent>();
    authored->_maxHealth = 100;
    // Ten frames of 0.1 s could restore 50, more than the 20 lost, so a ratio of exactly 1 also
    // shows that healing stops at the maximum.
    authored->_regenerationPerSecond = 50;
    auto* player = engine::GameObject::Instantiate(prototype)->GetComponent<HealthComponent>();
    auto* bar = windows->ShowWindow<game::PlayerHealthBarUI>(player);
    player->ApplyDamage(20);
    EXPECT_TRUE(Shown(*bar));
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(player->HealthRatio(), 1);
    EXPECT_FALSE(Shown(*bar));
}

TEST_F(HealthBarTest, BossBarIsSeenFromItsShowAndEmptiesWithTheBoss) {
    HealthComponent* boss = MakeOwner("Boss", 400);
    auto* bar = windows->ShowWindow<game::BossHealthBarUI>(boss);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Shown(*bar));
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 1);
    EXPECT_EQ(bar->GetComponent<game::AnchorToTarget>()->Target.Get(), boss->gameObject()) << "the bar follows the boss";
    boss->ApplyDamage(100);
    // 300 of 400 is left; the next hit of 300 brings the boss to zero.
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 0.75f);
    boss->ApplyDamage(300);
    EXPECT_FALSE(Shown(*bar));
}

TEST_F(HealthBarTest, ANewOwnerTakesTheSubscriptionsAndTheOldOneKeepsNone) {
    HealthComponent* first = MakeOwner("First", 100);
    HealthComponent* second = MakeOwner("Second", 100);
    auto* bar = windows->ShowWindow<game::BossHealthBarUI>(first);
    // The window already on screen is handed the new owner, so bar stays the pointer to read.
    windows->ShowWindow<game::BossHealthBarUI>(second);  // shown again while visible
    first->ApplyDamage(50);
    // The first owner is at half health, so a subscription left on it would have set the fill to
    // 0.5.
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 1);
    second->ApplyDamage(10);
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 0.9f);

    bar->Hide();
    // Brings the second owner to 80 of 100; the fill staying at 0.9 instead of 0.8 shows that
    // hiding dropped the subscription.
    second->ApplyDamage(10);
    first->ApplyDamage(50);  // the first owner dies: nothing of the bar listens
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 0.9f);
    // Reads the fill's own flag and not Shown(), because the window is hidden by now and its state
    // must not decide the result.
    EXPECT_TRUE(bar->_fill->gameObject()->activeSelf());
}

}  // namespace
}  // namespace screenstest
