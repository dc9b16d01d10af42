#pragma once
// An engine with the game's components registered and the shipped resources as root, so
// a test can make the real rig through CameraManager.

#include <string>

#include "app/game_components.h"
#include "engine/engine_fixture.h"
#include "engine/resources/resources.h"

namespace cameratest {

class ShippedRigTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        game::RegisterAllComponents();
        engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
    }
};

}  // namespace cameratest
