// The constant-width camera: the same horizontal view on every screen shape, or the same
// vertical one, or a blend; perspective and orthographic; the rig's lenses follow.

#include <gtest/gtest.h>

#include <cmath>

#include "camera/camera_constant_width.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace {

using game::CameraConstantWidth;

// Half the width seen at distance 1: the tangent of half the vertical angle gives half the height,
// and the aspect turns that into width.
float HorizontalExtent(float verticalFovDegrees, float aspect) {
    return std::tan(glm::radians(verticalFovDegrees) / 2) * aspect;
}

struct WidthCase {
    const char* name;
    bool orthographic;
    // 0 keeps the width of the reference shape, 1 keeps the height, and values between blend the
    // two.
    float widthOrHeight;
    float aspect;
    float expected;  // field of view (perspective) or orthographic size
};

// Builds the rig for both the parameterized cases and the plain test further down. Only the former
// may call GetParam, which has no value in a TEST_F.
class ConstantWidthTest : public enginetest::EngineTest, public ::testing::WithParamInterface<WidthCase> {
protected:
    // A rig: a parent with the camera and two virtual cameras, one of them inactive.
    CameraConstantWidth* MakeRig(bool orthographic, float widthOrHeight, float aspect) {
        auto* rig = engine::GameObject::Create("Rig");
        // The camera is configured on a prototype and then instantiated, so the component starts
        // with the aspect and blend already in place.
        engine::GameObject prototype("Main Camera");
        auto* camera = prototype.AddComponent<engine::Camera>();
        camera->orthographic = orthographic;
        // Deliberately not 60, so an expected 60 can only come from the component.
        camera->fieldOfView = 40;
        camera->orthographicSize = 5;
        camera->SetAspect(aspect);
        prototype.AddComponent<CameraConstantWidth>()->WidthOrHeight = widthOrHeight;
        liveLens = engine::GameObject::Create("Live", &rig->transform())->AddComponent<engine::VirtualCamera>();
        auto* idle = engine::GameObject::Create("Idle", &rig->transform());
        idleLens = idle->AddComponent<engine::VirtualCamera>();
        // An inactive virtual camera has to get the lens too, or the view would jump to an old one
        // when it is switched on.
        idle->SetActive(false);
        auto* copy = engine::GameObject::Instantiate(prototype, &rig->transform());
        mainCamera = copy->GetComponent<engine::Camera>();
        return copy->GetComponent<CameraConstantWidth>();
    }

    engine::Camera* mainCamera = nullptr;
    engine::VirtualCamera* liveLens = nullptr;
    engine::VirtualCamera* idleLens = nullptr;
};

TEST_P(ConstantWidthTest, FitsTheScreenShape) {
    const WidthCase& c = GetParam();
    MakeRig(c.orthographic, c.widthOrHeight, c.aspect);
    if (c.orthographic) {
        EXPECT_NEAR(mainCamera->orthographicSize, c.expected, 1e-4f);
        // The orthographic cases check the size alone, since the remaining checks are about the
        // angle.
        return;
    }
    EXPECT_NEAR(mainCamera->fieldOfView, c.expected, 1e-3f);
    EXPECT_NEAR(liveLens->fieldOfView, c.expected, 1e-3f);
    EXPECT_NEAR(idleLens->fieldOfView, c.expected, 1e-3f);
    if (c.widthOrHeight == 0) {
        // The width that has to be kept is that of 60 degrees at 9:16: tan(30) * 0.5625 = 0.3248.
        EXPECT_NEAR(HorizontalExtent(mainCamera->fieldOfView, c.aspect), HorizontalExtent(60, 9.0f / 16), 1e-5f);
    }
}

// At 3:4 half the angle is atan(0.3248 / 0.75) = 23.41 degrees, so the field is 46.83. The halfway
// case is the mean of the angles, (60 + 20.705) / 2 = 40.3525. The square orthographic one is 5 *
// 0.5625 / 1 = 2.8125.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ConstantWidthTest,
    ::testing::Values(WidthCase{"ReferencePortrait", false, 0, 9.0f / 16, 60},
                      WidthCase{"WiderTablet", false, 0, 3.0f / 4, 46.8264f},
                      WidthCase{"Landscape", false, 0, 16.0f / 9, 20.7050f},
                      WidthCase{"TallPhone", false, 0, 9.0f / 21, 74.3077f},
                      WidthCase{"KeepHeight", false, 1, 16.0f / 9, 60},
                      WidthCase{"HalfwayBlend", false, 0.5f, 16.0f / 9, 40.3525f},
                      WidthCase{"OrthographicReference", true, 0, 9.0f / 16, 5},
                      WidthCase{"OrthographicSquare", true, 0, 1, 2.8125f},
                      WidthCase{"OrthographicKeepHeight", true, 1, 1, 5}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ConstantWidthTest, AWindowThatChangesShapeIsFittedAgain) {
    MakeRig(false, 0, 9.0f / 16);
    EXPECT_NEAR(mainCamera->fieldOfView, 60, 1e-3f);
    mainCamera->SetAspect(3.0f / 4);
    // The new aspect is picked up by the next frame; nobody tells the component about the change.
    Frames(1);
    EXPECT_NEAR(mainCamera->fieldOfView, 46.8264f, 1e-3f);
    EXPECT_NEAR(idleLens->fieldOfView, 46.8264f, 1e-3f);
}

// The horizontal angle and the aspect go in. At aspect 1 the angle is unchanged; for 60 and 2 it
// is 2 * atan(tan(30) / 2) = 32.204, not half of 60, because the tangents scale and not the
// angles.
TEST(CalcVerticalFov, MatchesTheLensFormula) {
    EXPECT_NEAR(CameraConstantWidth::CalcVerticalFov(90, 1), 90, 1e-3f);
    EXPECT_NEAR(CameraConstantWidth::CalcVerticalFov(60, 2), 32.2042f, 1e-3f);
}

}  // namespace
