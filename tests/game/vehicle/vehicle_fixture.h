#pragma once
// A small test track made of engine colliders, and the real player vehicle from its
// template, driven headless one physics step per frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "startup/game_components.h"
#include "support/engine_fixture.h"
#include "vehicle/player_control.h"

namespace vehicletest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::PlayerControl;
using Mode = PlayerControl::VehicleType;

// One physics step per frame.
inline constexpr double kStep = 0.02;
// Where the vehicle rests on ground whose top is at y = 0.
inline constexpr float kRideHeight = 0.4f;

// The game's components, layer table and resources, as the game sets them up at start.
inline void UseGameAssets() {
    game::RegisterAllComponents();
    engine::LayerTable::SetActive(
        engine::LayerTable::FromFile(std::string(TRIFORM_TEST_ASSETS) + "/ProjectSettings/layers.json"));
    engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
}
inline void ForgetGameLayers() { engine::LayerTable::SetActive(engine::LayerTable()); }

class VehicleTest : public enginetest::EngineTest {
public:
    engine::InputState* input = nullptr;
    GameObject* level = nullptr;

    void SetUp() override {
        UseGameAssets();
        input = &engine::Input::Install(engine);
        level = GameObject::Create("Level");
    }
    void TearDown() override { ForgetGameLayers(); }

    // The vehicle from its template, named as a level names it.
    PlayerControl& SpawnPlayer(const Vector3& at = {0, kRideHeight, 0}) {
        const auto* original = engine::Resources::Load<GameObject>("Objects/Player/Player");
        GameObject* copy = GameObject::Instantiate(*original, &level->transform());
        copy->SetName("Player");
        copy->transform().SetPosition(at);
        return *copy->GetComponent<PlayerControl>();
    }

    // A box of the track: solid ground, or a trigger volume (dig volume, damaging volume).
    GameObject& Box(const std::string& layer, const Vector3& center, const Vector3& size, bool trigger) {
        GameObject* box = GameObject::Create(layer, &level->transform());
        box->SetLayer(engine::LayerMask::NameToLayer(layer));
        box->transform().SetPosition(center);
        auto* collider = box->AddComponent<engine::BoxCollider>();
        collider->SetSize(size);
        collider->SetIsTrigger(trigger);
        return *box;
    }
    // Ground with its top at y = top from x = from to x = to.
    GameObject& Ground(float from, float to, float top = 0) {
        return Box("Ground", {(from + to) / 2, top - 0.5f, 0}, {to - from, 1, 6}, false);
    }
    // A pit of diggable earth from x = from to x = to, its top level with the ground.
    GameObject& DigVolume(float from, float to, float depth = 4) {
        return Box("Water", {(from + to) / 2, -depth / 2, 0}, {to - from, depth, 6}, true);
    }

    void Step(int frames = 1) { Frames(frames, kStep); }

    // The pointer gesture, in screen pixels.
    void Press(Vector2 at = {270, 400}) {
        pointer_ = at;
        input->MovePointer(at);
        input->PressButton(0);
    }
    void DragBy(float dy) {
        pointer_.y += dy;
        input->MovePointer(pointer_);
    }
    void Release() { input->ReleaseButton(0); }
    // Settles the vehicle on the ground, starts the race and drags up by dy from a press:
    // the car takes off as a plane and the pointer stays held.
    void TakeOff(PlayerControl& player, float dy) {
        Step(5);
        player.ActivateGame();
        Press();
        Step();
        DragBy(dy);
        Step();
    }

    // The one active form model: 0 plane, 1 car, 2 drill; -1 unless exactly one is.
    static int ActiveModel(const PlayerControl& player) {
        int active = -1;
        for (int i = 0; i < 3; ++i) {
            if (!player.objects.at(static_cast<size_t>(i))->activeSelf()) continue;
            if (active >= 0) return -1;
            active = i;
        }
        return active;
    }
    static Vector3 Position(const PlayerControl& player) { return player.gameObject()->transform().position(); }
    // The pitch in degrees, -180..180.
    static float Pitch(const PlayerControl& player) {
        const float z = player.gameObject()->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    static engine::Rigidbody& Body(const PlayerControl& player) {
        return *player.gameObject()->GetComponent<engine::Rigidbody>();
    }

private:
    Vector2 pointer_{0, 0};
};

}  // namespace vehicletest
