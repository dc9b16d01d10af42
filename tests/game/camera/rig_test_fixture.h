#pragma once
// An engine with the game's components registered and the shipped resources as root, so
// a test can make the real rig through CameraManager.

#include <string>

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
    }
};

}  // namespace cameratest
