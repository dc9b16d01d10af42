#pragma once
// A shipped level raced headless for the bots' drivers: the engine with every component
// registered, the shipped layers and resources, input on a phone-sized screen, the real
// vehicle and opponent, and a main camera that stands and looks where the shipped rig's
// race camera does from the vehicle (or looks away, for a driver that plays from the
// screen).

#include <string>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/spline/path_follower.h"
#include "engine/window/screen.h"
#include "startup/autoplay_hand.h"
#include "startup/bot_driver.h"
#include "startup/game_components.h"
#include "vehicle/player_control.h"

namespace game::bot_test {

inline constexpr double kFrame = 1.0 / 60;

class BotRace {
public:
    explicit BotRace(int level) {
        const std::string assets = TRIFORM_TEST_ASSETS;
        RegisterAllComponents();
        saved_ = engine::LayerTable::Active();
        engine::LayerTable::SetActive(engine::LayerTable::FromFile(assets + "/ProjectSettings/layers.json"));
        engine::Resources::SetRoot(assets + "/Resources");
        input_ = &engine::Input::Install(engine_);
        input_->SetScreenSize(540, 960);
        engine::Screen::SetSize(540, 960);

        const auto* rig = engine::Resources::Load<engine::GameObject>("Main/CameraController");
        const auto& race = *rig->transform().Find("Cameras/CM Play")->gameObject()->GetComponent<engine::VirtualCamera>();
        eyeOffset_ = race.followOffset;
        lookOffset_ = race.lookAtOffset;
        camera_ = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera_->isMainCamera = true;
        camera_->fieldOfView = 60;
        path_ = "Levels/Level" + std::to_string(level);
        const auto* level_template = engine::Resources::Load<engine::GameObject>(path_);
        if (!level_template) throw std::runtime_error("no template " + path_);
        level_ = engine::GameObject::Instantiate(*level_template);
        player_ = level_->transform().Find("Player")->gameObject();
        opponent_ = level_->transform().Find("Opponent")->gameObject();
        finishX_ = level_->transform().Find("Finish")->position().x;
        Follow();
        engine_.RunFrames(1, kFrame);
        vehicle().ActivateGame();
        opponent_->GetComponent<engine::PathFollower>()->follow = true;
    }
    ~BotRace() { engine::LayerTable::SetActive(saved_); }
    BotRace(const BotRace&) = delete;
    BotRace& operator=(const BotRace&) = delete;

    // One frame with driver at the wheel; false once a racer has reached the finish or a
    // minute has gone by.
    bool Step(BotDriver& driver) {
        if (PlayerX() >= finishX_ || opponent_->transform().position().x >= finishX_ || ++frames_ > 60 * 60) {
            return false;
        }
        Follow();
        driver.Drive(vehicle(), hand_);
        engine_.Frame(kFrame);
        return true;
    }

    // Points the camera up into the empty sky instead of at the vehicle.
    void LookAway(bool away) { lookAway_ = away; }

    PlayerControl& vehicle() const { return *player_->GetComponent<PlayerControl>(); }
    float PlayerX() const { return player_->transform().position().x; }
    float PlayerY() const { return player_->transform().position().y; }
    bool PlayerWon() const { return PlayerX() >= finishX_; }
    engine::InputState& input() const { return *input_; }
    engine::Camera& camera() const { return *camera_; }
    engine::GameObject& level() const { return *level_; }
    const std::string& path() const { return path_; }
    int frames() const { return frames_; }

private:
    void Follow() {
        const engine::Vector3 at = player_->transform().position();
        camera_->transform().SetPosition(at + eyeOffset_);
        camera_->transform().LookAt(lookAway_ ? at + eyeOffset_ + engine::Vector3{0, 100, 1} : at + lookOffset_);
    }

    // Where the race camera looks from and at, from the vehicle.
    engine::Vector3 eyeOffset_{0, 0, 0};
    engine::Vector3 lookOffset_{0, 0, 0};

    engine::LayerTable saved_;
    engine::Engine engine_;
    engine::InputState* input_ = nullptr;
    engine::Camera* camera_ = nullptr;
    std::string path_;
    engine::GameObject* level_ = nullptr;
    engine::GameObject* player_ = nullptr;
    engine::GameObject* opponent_ = nullptr;
    float finishX_ = 0;
    AutoplayHand hand_;
    bool lookAway_ = false;
    int frames_ = 0;
};

}  // namespace game::bot_test
