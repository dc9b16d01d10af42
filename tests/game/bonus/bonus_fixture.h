#pragma once
// The bonus stage's objects on a bare engine: the game's components, layers and
// resources, one physics step per frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"
#include "startup/game_components.h"
#include "support/engine_fixture.h"

namespace bonustest {

inline constexpr double kStep = 0.02;

class BonusTest : public enginetest::EngineTest {
public:
    engine::InputState* input = nullptr;

    void SetUp() override {
        game::RegisterAllComponents();
        engine::LayerTable::SetActive(
            engine::LayerTable::FromFile(std::string(TRIFORM_TEST_ASSETS) + "/ProjectSettings/layers.json"));
        engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
        engine::PlayerPrefs::Close();  // an empty store kept in memory
        input = &engine::Input::Install(engine);
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        engine::LayerTable::SetActive(engine::LayerTable());
    }

    void Step(int frames = 1) { Frames(frames, kStep); }

    // A copy of the template at path, placed at position.
    engine::GameObject& Spawn(const std::string& path, const engine::Vector3& position, const std::string& name = "") {
        const auto* original = engine::Resources::Load<engine::GameObject>(path);
        EXPECT_NE(original, nullptr) << path;
        engine::GameObject* copy = engine::GameObject::Instantiate(*original);
        if (!name.empty()) copy->SetName(name);
        copy->transform().SetPosition(position);
        return *copy;
    }
};

}  // namespace bonustest
