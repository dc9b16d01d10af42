#pragma once
// An engine with a main camera carrying a brain, and helpers to place virtual cameras and
// targets. Frames run at a fixed 0.1 s unless told otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace camerastest {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The angle between two rotations, in degrees.
inline float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(dot));
}

class RigTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        auto* object = engine::GameObject::Create("Main Camera");
        camera = object->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        brain = object->AddComponent<engine::CameraBrain>();
        brain->OnCameraActivated.Subscribe([this](engine::VirtualCamera* incoming, engine::VirtualCamera* outgoing) {
            activations.push_back({incoming, outgoing, brain->ActiveBlendDuration()});
        });
    }

    engine::VirtualCamera* MakeVirtualCamera(const std::string& name, int priority, const engine::Vector3& position,
                                             float fieldOfView = 60) {
        auto* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* virtualCamera = object->AddComponent<engine::VirtualCamera>();
        virtualCamera->priority = priority;
        virtualCamera->fieldOfView = fieldOfView;
        return virtualCamera;
    }

    engine::Vector3 CameraPosition() const { return camera->transform().position(); }

    struct Activation {
        engine::VirtualCamera* incoming;
        engine::VirtualCamera* outgoing;
        float blendDuration;  // as the brain reported it while the event was raised
    };
    std::vector<Activation> activations;
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
};

}  // namespace camerastest
