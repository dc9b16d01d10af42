// The bot's driving on the shipped race tracks: with only the drag a player has, it gets
// the real vehicle through every track to its finish ahead of the real opponent.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/resources/resources.h"
#include "engine/spline/path_follower.h"
#include "engine/window/screen.h"
#include "startup/autoplay_driver.h"
#include "startup/autoplay_hand.h"
#include "startup/game_components.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

class AutoplayDriverTest : public ::testing::TestWithParam<int> {
protected:
    AutoplayDriverTest() {
        const std::string assets = TRIFORM_TEST_ASSETS;
        RegisterAllComponents();
        saved_ = engine::LayerTable::Active();
        engine::LayerTable::SetActive(engine::LayerTable::FromFile(assets + "/ProjectSettings/layers.json"));
        engine::Resources::SetRoot(assets + "/Resources");
        engine::Input::Install(engine).SetScreenSize(540, 960);
        engine::Screen::SetSize(540, 960);
    }
    ~AutoplayDriverTest() override { engine::LayerTable::SetActive(saved_); }

    engine::LayerTable saved_;
    engine::Engine engine;
};

TEST_P(AutoplayDriverTest, BeatsTheOpponentToTheFinish) {
    const std::string path = "Levels/Level" + std::to_string(GetParam());
    const auto* level_template = engine::Resources::Load<engine::GameObject>(path);
    ASSERT_NE(level_template, nullptr) << path;
    engine::GameObject* level = engine::GameObject::Instantiate(*level_template);
    engine::GameObject* player = level->transform().Find("Player")->gameObject();
    engine::GameObject* opponent = level->transform().Find("Opponent")->gameObject();
    auto* vehicle = player->GetComponent<PlayerControl>();
    engine.RunFrames(1, 1.0 / 60);
    vehicle->ActivateGame();
    opponent->GetComponent<engine::PathFollower>()->follow = true;

    const float finish = level->transform().Find("Finish")->position().x;
    AutoplayHand hand;
    AutoplayDriver driver;
    float lowest = 0;
    for (int frame = 0; frame < 60 * 60 && player->transform().position().x < finish &&
                        opponent->transform().position().x < finish;
         ++frame) {
        driver.Drive(*vehicle, hand);
        engine.Frame(1.0 / 60);
        lowest = std::min(lowest, player->transform().position().y);
    }
    EXPECT_GE(player->transform().position().x, finish) << path << ": the opponent got there first";
    // Never down in a pit: the pits lie well below the road.
    EXPECT_GT(lowest, -1.0f) << path;
}

INSTANTIATE_TEST_SUITE_P(RaceLevels, AutoplayDriverTest, ::testing::Range(1, 9));

}  // namespace
}  // namespace game
