#pragma once
// An engine with the game's components registered, the shipped resources as root and the
// project's layer table in force (the rig frames the "Ground" layer), so a test can make
// the real rig through CameraManager.

#include <string>

#include "engine/physics/layer_mask.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_components.h"
#include "startup/game_components.h"
#include "support/engine_fixture.h"

namespace cameratest {

class ShippedRigTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        game::RegisterAllComponents();
        engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
        engine::LayerTable::SetActive(
            engine::LayerTable::FromFile(std::string(TRIFORM_TEST_ASSETS) + "/ProjectSettings/layers.json"));
    }
    void TearDown() override { engine::LayerTable::SetActive(engine::LayerTable()); }
};

}  // namespace cameratest
