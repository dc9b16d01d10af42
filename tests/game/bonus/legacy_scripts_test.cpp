// The bonus stage's smaller scripts: its own save in the preference store, the buttons
// that cycle its layouts, the vehicle's forms and turbo, the UFO, the end marker, the
// shots and the money label.

#include <limits>

#include "bonus/active_bonus_level.h"
#include "bonus/bombs.h"
#include "bonus/bonus_stage.h"
#include "bonus/bullet_script.h"
#include "bonus/button_script.h"
#include "bonus/coin_check.h"
#include "bonus/control.h"
#include "bonus/cow_animations.h"
#include "bonus/legacy_follow_camera.h"
#include "bonus/load.h"
#include "bonus/slider_hp.h"
#include "bonus/slider_script.h"
#include "bonus/ufo.h"
#include "bonus_fixture.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "loot/enemy_info.h"
#include "save/save_load_operations.h"
#include "util/vehicle_layers.h"

namespace bonustest {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::Control;
using game::SaveLoadOperations;

// The level, the count and the money start at 0 in an empty store. SaveGame writes its first
// argument under "Savedlevel" and its second under "Numberlevel", so swapping the two would mix up
// the layout index and the running count.
TEST_F(BonusTest, TheBonusSaveKeepsItsKeysInThePreferenceStore) {
    EXPECT_EQ(SaveLoadOperations::SavedLevel(), 0);
    EXPECT_EQ(SaveLoadOperations::NumberLevel(), 0);
    EXPECT_EQ(SaveLoadOperations::Moneys(), 0);
    SaveLoadOperations::SaveGame(2, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Savedlevel"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Numberlevel"), 7);
    SaveLoadOperations::SaveMoneys(10);
    SaveLoadOperations::SaveCollectedMoneys(5);
    // Collected money is added to the stored total: 10 + 5 = 15.
    EXPECT_EQ(PlayerPrefs::GetInt("SavedMoney"), 15);
    PlayerPrefs::SetInt("SavedCollectedMoney", 4);
    EXPECT_EQ(SaveLoadOperations::CollecetdMoneys(), 4);
    // The getter has a side effect: the first call hands out the 4 and zeroes the key, so a second
    // call gets 0. A caller that needs the amount twice has to keep it.
    EXPECT_EQ(SaveLoadOperations::CollecetdMoneys(), 0) << "reading it resets it";
    // A total at the edge of the range stays there instead of wrapping round.
    SaveLoadOperations::SaveMoneys(std::numeric_limits<int>::max() - 1);
    // The total stands 1 below the largest int, so a plain addition of 5 would overflow, which is
    // undefined for signed ints.
    SaveLoadOperations::SaveCollectedMoneys(5);
    EXPECT_EQ(SaveLoadOperations::Moneys(), std::numeric_limits<int>::max());
}

// NextLevel is pressed through the button script itself, and the stage, the save and the time
// scale are then read back, so the test covers the path from button to stored progress.
TEST_F(BonusTest, NextCyclesTheLayouts012AndStartLetsTheLayoutRun) {
    game::BonusStage::AddScene(engine.scenes());
    game::BonusStage::Choose(0);
    engine.scenes().LoadScene(game::kBonusSceneName);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "a layout opens paused behind its start card";
    std::vector<int> shown;
    // Four presses on three layouts go once round and one further: from 0 to 1, 2, 0, 1.
    for (int i = 0; i < 4; ++i) {
        // The script is looked up in the current scene on each pass, so no pointer found before a
        // layout change is used after it.
        auto* buttons = engine::SceneManager::Current().FindObjectOfType<game::ButtonScript>();
        ASSERT_NE(buttons, nullptr);
        buttons->NextLevel();
        Step(2);
        shown.push_back(game::BonusStage::CurrentIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(SaveLoadOperations::SavedLevel(), 1);
    // The two saved numbers part here: the saved level is the layout index and wraps to 1, while
    // the number level goes on counting the four presses.
    EXPECT_EQ(SaveLoadOperations::NumberLevel(), 4);
    EXPECT_NE(GameObject::Find("CowRun"), nullptr);
    auto* buttons = engine::SceneManager::Current().FindObjectOfType<game::ButtonScript>();
    buttons->StartGame();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(buttons->startPanel->activeSelf());
    // The valid indices are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(game::BonusStage::Choose(3), std::out_of_range);
    // The time scale is static state that outlives the scene. Setting it here keeps a start that
    // failed above from leaving time stopped.
    engine::Time::SetTimeScale(1);
}

// The mode follows how far the pointer is from where it was pressed, at y 480: 560 is 80 above and
// gives the plane, 400 is 80 below and gives the drill. Releasing the button brings back the car.
TEST_F(BonusTest, TheVehicleFliesWhenDraggedUpDigsWhenDraggedDownAndTurboSpeedsItUp) {
    GameObject& player = Spawn("Bonus/Objects/Vehicle", {0, 0.5f, -1}, "Player");
    auto* control = player.GetComponent<Control>();
    Step();
    input->MovePointer({270, 480});
    input->PressButton(0);
    // The press gets a step of its own before the pointer moves, so that 480 is taken as the start
    // of the drag.
    Step();
    input->MovePointer({270, 560});
    Step(40);
    EXPECT_EQ(control->mode(), Control::Mode::PLANE);
    EXPECT_NEAR(player.transform().position().y, control->roadY + control->flyHeight, 0.01f);
    input->MovePointer({270, 400});
    Step(60);
    EXPECT_EQ(control->mode(), Control::Mode::DRILL);
    // Digging also moves the vehicle to the idle layer, and the car gets the normal layer back
    // after the release.
    EXPECT_EQ(player.layer(), game::VEHICLE_LAYER_IDLE);
    EXPECT_NEAR(player.transform().position().y, control->roadY - control->digDepth, 0.01f);
    input->ReleaseButton(0);
    Step(30);
    EXPECT_EQ(control->mode(), Control::Mode::CAR);
    EXPECT_EQ(player.layer(), game::VEHICLE_LAYER);

    const float x = player.transform().position().x;
    // The first argument multiplies the speed, the second is the duration in seconds. A step is
    // 0.02 s, so 25 steps cover 0.5 s at double speed.
    control->AddTurbo(2, 1);
    Step(25);  // half a second
    EXPECT_NEAR(player.transform().position().x - x, 2 * control->speed * 0.5f, 0.05f);
    // Together with the 25 steps before, this makes 1.5 s, well past the 1 s of turbo. The next 10
    // steps then measure 0.2 s at plain speed.
    Step(50);
    const float after = player.transform().position().x;
    Step(10);
    EXPECT_NEAR(player.transform().position().x - after, control->speed * 0.2f, 0.05f) << "the turbo is over";
}

// The vehicle comes from x -8 towards the UFO at x 0. One cow stands at -2, behind the UFO, and
// one at 4, ahead of it, so only the side they stand on decides which is taken.
TEST_F(BonusTest, TheUfoStartsTheBonusRunAndBeamsUpACowAheadOfIt) {
    GameObject& ground = *GameObject::Create("Road");
    ground.SetLayer(10);
    // The box is 1 high and centred at y -0.5, which puts the road's surface at y 0.
    ground.transform().SetPosition({0, -0.5f, -1});
    ground.AddComponent<engine::BoxCollider>()->SetSize({80, 1, 6});
    GameObject& ufo = Spawn("Bonus/Objects/Ufo", {0, 9, -1}, "enemy");
    GameObject& behind = Spawn("Bonus/Objects/GrazingCow", {-2, 0.75f, -1});
    GameObject& ahead = Spawn("Bonus/Objects/GrazingCow", {4, 0.75f, -1});
    GameObject& player = Spawn("Bonus/Objects/Vehicle", {-8, 0.5f, -1}, "Player");
    auto* control = player.GetComponent<Control>();
    // A Ref turns false once its object is destroyed. The plain reference would dangle then, so
    // the later check goes through this.
    const engine::Ref<GameObject> aheadRef = &ahead;
    Step(60);
    EXPECT_TRUE(control->InBonusRun());
    EXPECT_FALSE(control->Driving());
    EXPECT_LT(player.transform().position().x, -3) << "it stops where it met the UFO";
    auto* beamer = ufo.GetComponent<game::Ufo>();
    EXPECT_TRUE(beamer->start);
    EXPECT_FALSE(behind.GetComponent<game::CowAnimations>()->isCapture) << "a cow behind the UFO stays";
    Step(120);
    EXPECT_FALSE(aheadRef) << "the cow ahead was beamed up";
    // With the cow gone the capture flag is down again.
    EXPECT_FALSE(beamer->capture);
}

// The marker's box is 0.5 wide around x 6, so it spans 5.75 to 6.25. The vehicle starts at 0, has
// not reached it after 20 steps and has after 50.
TEST_F(BonusTest, TheEndMarkerShowsItsCardAndHoldsTheCamera) {
    GameObject& camera = *GameObject::Create("Main Camera");
    camera.AddComponent<engine::Camera>()->isMainCamera = true;
    auto* follow = camera.AddComponent<game::LegacyFollowCamera>();
    GameObject& card = *GameObject::Create("Card");
    card.SetActive(false);
    GameObject& marker = *GameObject::Create("End");
    marker.transform().SetPosition({6, 0, -1});
    marker.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    marker.GetComponent<engine::BoxCollider>()->SetSize({0.5f, 8, 6});
    marker.AddComponent<game::Load>()->ui = &card;
    Spawn("Bonus/Objects/Vehicle", {0, 0.5f, -1}, "Player");
    Step(20);
    EXPECT_FALSE(follow->pause);
    Step(30);
    EXPECT_TRUE(card.activeSelf());
    EXPECT_TRUE(follow->pause);
    // The pause flag alone would not prove that the camera stands still, so its position is
    // compared over ten further steps.
    const engine::Vector3 held = camera.transform().position();
    Step(10);
    EXPECT_EQ(camera.transform().position(), held);
}

// The chain under test runs from shot to hit points to release: a shot takes a point and drops a
// coin, and ActiveBonusLevel watches the enemy it was given and starts the run on the control it
// was given.
TEST_F(BonusTest, AShotHitsATargetAndTheBonusRunStartsOnceTheTargetIsDown) {
    GameObject& target = *GameObject::Create("Barn");
    target.SetLayer(11);
    target.transform().SetPosition({5, 0.5f, -1});
    target.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* hitPoints = target.AddComponent<game::EnemyInfo>();
    hitPoints->hp = 2;
    hitPoints->coin = engine::Resources::Load<GameObject>("Bonus/Objects/Money");
    GameObject& player = Spawn("Bonus/Objects/Vehicle", {-30, 0.5f, -1}, "Player");
    auto* control = player.GetComponent<Control>();
    // The vehicle is stopped far from the target, so the shots alone bring the hit points down.
    control->Stop();
    auto* release = GameObject::Create("Release")->AddComponent<game::ActiveBonusLevel>();
    release->enemy = hitPoints;
    release->control = control;
    const auto* shotTemplate = engine::Resources::Load<GameObject>("Bonus/Objects/Shot");
    for (int i = 0; i < 2; ++i) {
        GameObject* shot = GameObject::Instantiate(*shotTemplate, {0, 0.5f, -1}, engine::kIdentityRotation);
        // At 40 units a second a shot moves 0.8 a step, so the 10 steps carry it 8 units, past the
        // target at x 5.
        shot->GetComponent<engine::Rigidbody>()->SetVelocity({40, 0, 0});
        Step(10);
        EXPECT_EQ(hitPoints->hp, 1 - i);
        EXPECT_EQ(SaveLoadOperations::Moneys(), 1 + i) << "each hit drops a bonus coin";
    }
    // The release gets one more step after the hit points have reached 0.
    Step();
    EXPECT_TRUE(control->InBonusRun());
    // A shot that runs into the vehicle is gone at once.
    GameObject* stray = GameObject::Instantiate(*shotTemplate, {-33, 0.5f, -1}, engine::kIdentityRotation);
    // In 12 steps the shot would cover 4.8 units, more than the 3 between its start at -33 and the
    // vehicle's at -30.
    stray->GetComponent<engine::Rigidbody>()->SetVelocity({20, 0, 0});
    const engine::Ref<GameObject> strayRef = stray;
    Step(12);
    EXPECT_FALSE(strayRef);
}

// The label is never told of a change: the money is written to the save, and one step later the
// text shows the new total, 4 and then 4 + 3 = 7.
TEST_F(BonusTest, TheMoneyLabelFollowsTheBonusMoney) {
    SaveLoadOperations::SaveMoneys(4);
    GameObject& label = *GameObject::Create("Money");
    auto* text = label.AddComponent<engine::Text>();
    label.AddComponent<game::CoinCheck>();
    Step();
    EXPECT_EQ(text->text(), "4");
    SaveLoadOperations::SaveCollectedMoneys(3);
    Step();
    EXPECT_EQ(text->text(), "7");
}

}  // namespace
}  // namespace bonustest

namespace bonustest {
namespace {

// Progress is the player's share of the way from start to end, and Share is the hit points left
// out of the full number. Both are held between 0 and 1.
TEST_F(BonusTest, TheBarsShowTheWayDoneAndAnEnemysHitPointsLeft) {
    GameObject& start = *GameObject::Create("Start");
    GameObject& end = *GameObject::Create("Finish");
    end.transform().SetPosition({100, 0, 0});
    GameObject& player = *GameObject::Create("Player");
    auto* way = GameObject::Create("Way")->AddComponent<game::SliderScript>();
    // Only the two ends are assigned. The player is not handed over, yet moving the object named
    // "Player" has to change the progress.
    way->start = &start;
    way->end = &end;
    auto* enemy = GameObject::Create("Turret")->AddComponent<game::EnemyInfo>();
    enemy->hp = 4;
    auto* bar = GameObject::Create("Bar")->AddComponent<game::SliderHP>();
    bar->enemy = enemy;
    // This step runs while the enemy still has its 4 points, and the shares below are measured
    // against that full number.
    Step();
    const struct {
        float x;
        int hp;
        float way;
        float share;
    } cases[] = {{-10, 4, 0, 1}, {25, 3, 0.25f, 0.75f}, {100, 0, 1, 0}, {150, -2, 1, 0}};
    for (const auto& c : cases) {
        player.transform().SetPosition({c.x, 0, 0});
        enemy->hp = c.hp;
        EXPECT_FLOAT_EQ(way->Progress(), c.way) << "at x " << c.x;
        EXPECT_FLOAT_EQ(bar->Share(), c.share) << "with " << c.hp << " hit points";
    }
    // Start and end now coincide, so a plain division would be by zero. The result has to be 0
    // although the player still stands at x 150.
    end.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(way->Progress(), 0) << "a way of no length";
}

// The blast picks its victims by name, and the crate shows that touching it is not enough.
TEST_F(BonusTest, ABombBlastTakesPlanesCarsAndCapsulesOnly) {
    GameObject& blast = *GameObject::Create("Blast");
    blast.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    blast.GetComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
    blast.AddComponent<game::bombs>();
    std::vector<engine::Ref<GameObject>> things;
    // "Car(Clone)" is the name an instantiated copy carries, so the match has to accept the suffix
    // too.
    for (const char* name : {"Plane", "Car(Clone)", "Capsule", "Crate"}) {
        GameObject* thing = GameObject::Create(name);
        // Without gravity the things stay where they were created, inside the blast's box.
        thing->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        thing->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        things.emplace_back(thing);
    }
    Step(3);
    EXPECT_FALSE(things[0]);
    EXPECT_FALSE(things[1]);
    EXPECT_FALSE(things[2]);
    EXPECT_TRUE(things[3]) << "anything else stays";
}

}  // namespace
}  // namespace bonustest
