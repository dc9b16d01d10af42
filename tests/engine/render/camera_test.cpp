// Camera point conversions: round trips at the viewport's centre and corners, the known
// edges of the view, and agreement with the matrices the GPU draws with.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/window/screen.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;

// Compares component by component with an absolute tolerance, so callers working in pixels pass a
// larger one than those working in world units.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One parameter set for the conversion tests: the projection kind and the part of the screen the
// camera covers, as fractions from 0 to 1. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct Lens {
    const char* name;
    bool orthographic;
    engine::Rect rect;
};

// Runs every conversion test once per lens, with the same camera pose. The position is off the
// origin and all three angles are non-zero, so a swapped axis or a missed translation shows up as
// a wrong result.
class CameraConversionTest : public enginetest::EngineTest, public ::testing::WithParamInterface<Lens> {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        auto* object = engine::GameObject::Create("Camera");
        object->transform().SetPosition({3, 4, -7});
        object->transform().SetEulerAngles({20, -35, 5});
        camera = object->AddComponent<engine::Camera>();
        camera->orthographic = GetParam().orthographic;
        camera->orthographicSize = 6;
        camera->fieldOfView = 50;
        camera->rect = GetParam().rect;
    }
    engine::Camera* camera = nullptr;
};

TEST_P(CameraConversionTest, ViewportCentreAndCornersRoundTripThroughTheWorld) {
    for (const auto& point : {Vector3{0.5f, 0.5f, 10}, Vector3{0, 0, 10}, Vector3{1, 0, 3}, Vector3{0, 1, 25},
                              Vector3{1, 1, 10}}) {
        const Vector3 world = camera->ViewportToWorldPoint(point);
        // Goes to the world and back, so an error shared by both directions would cancel out here;
        // the distance check below and the matrix test guard against that.
        ExpectNear(camera->WorldToViewportPoint(world), point);
        // z is the distance in front of the camera.
        EXPECT_NEAR(glm::dot(world - camera->transform().position(), camera->transform().forward()), point.z, 1e-3f);
        const Vector3 screen = camera->ViewportToScreenPoint(point);
        // The screen route must reach the same world point as the viewport route, not merely undo
        // itself.
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-2f);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f);
    }
}

TEST_P(CameraConversionTest, ConversionsAgreeWithTheMatricesTheGpuDrawsWith) {
    const engine::Matrix4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (const auto& world : {Vector3{0, 0, 5}, Vector3{2, -1, 8}, Vector3{-3, 5, 12}}) {
        const engine::Vector4 clip = viewProjection * engine::Vector4(world, 1.0f);
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        // Dividing by w gives coordinates from -1 to 1, and halving then adding 0.5 moves them to
        // the viewport's 0 to 1: -1 becomes 0 and 1 becomes 1. In the orthographic case w is 1, so
        // the division changes nothing.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    }
}

TEST_P(CameraConversionTest, RayFromTheScreenCentreRunsAlongTheView) {
    const engine::Rect pixels = camera->pixelRect();
    const engine::Ray ray =
        camera->ScreenPointToRay({pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 0});
    ExpectNear(ray.direction, camera->transform().forward());
    // Rays start on the near clip plane, not at the camera's position.
    ExpectNear(ray.origin, camera->transform().position() + camera->transform().forward() * camera->nearClipPlane);
    // Any screen point's ray passes through the world point shown there.
    const Vector3 world = camera->ScreenToWorldPoint({40, 700, 9});
    const engine::Ray through = camera->ScreenPointToRay({40, 700, 0});
    const Vector3 toPoint = world - through.origin;
    // Both vectors have length 1, so only direction is compared, whatever the distance to the
    // point.
    ExpectNear(glm::normalize(toPoint), through.direction);
}

INSTANTIATE_TEST_SUITE_P(Lenses, CameraConversionTest,
                         ::testing::Values(Lens{"Perspective", false, {0, 0, 1, 1}},
                                           Lens{"Orthographic", true, {0, 0, 1, 1}},
                                           Lens{"PerspectiveInPartOfTheScreen", false, {0.25f, 0.5f, 0.5f, 0.5f}}),
                         [](const ::testing::TestParamInfo<Lens>& lens) { return std::string(lens.param.name); });

class CameraTest : public enginetest::EngineTest {
protected:
    engine::Camera* MakeCamera() {
        return engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    }
};

TEST_F(CameraTest, EdgesOfTheViewAreTheViewportEdges) {
    engine::Screen::SetSize(200, 100);
    engine::Camera* camera = MakeCamera();
    camera->fieldOfView = 90;
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // tan(45 degrees) = 1: at distance 4 the view is 8 high and 16 wide.
    ExpectNear(camera->WorldToViewportPoint({8, 4, 4}), {1, 1, 4});
    // Screen coordinates start at the bottom left, so the view's lower left edge lands on pixel 0,
    // 0.
    ExpectNear(camera->WorldToScreenPoint({-8, -4, 4}), {0, 0, 4});
    camera->orthographic = true;
    camera->orthographicSize = 3;
    // An orthographic size of 3 is half the view's height, and the aspect of 2 makes half the
    // width 6. The point therefore sits on the right and bottom edges, and its depth of 50 has no
    // effect on x and y.
    ExpectNear(camera->WorldToViewportPoint({6, -3, 50}), {1, 0, 50});
}

// The camera keeps its last pose's inverse; every change of pose, its own or a parent's,
// must give the same mapping as a camera that never mapped anything before.
TEST_F(CameraTest, AMovedOrTurnedCameraMapsThroughItsNewPose) {
    engine::Screen::SetSize(540, 960);
    auto* rig = engine::GameObject::Create("Rig");
    engine::Camera* camera = engine::GameObject::Create("Camera", &rig->transform())->AddComponent<engine::Camera>();
    const Vector3 point{1, 2, 9};
    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and the list needs a single element type.
    const auto changes = {
        +[](engine::Transform& self, engine::Transform&) { self.SetLocalPosition({0.5f, 0, -2}); },
        +[](engine::Transform& self, engine::Transform&) { self.SetLocalEulerAngles({10, 20, 0}); },
        +[](engine::Transform&, engine::Transform& parent) { parent.SetPosition({-3, 1, 0}); },
        +[](engine::Transform&, engine::Transform& parent) { parent.SetEulerAngles({0, -40, 0}); },
    };
    for (auto change : changes) {
        // Called only for its side effect: the camera stores the inverse of its present pose,
        // which the change on the next line must make stale.
        camera->WorldToViewportPoint(point);
        change(camera->transform(), rig->transform());
        // The reference camera is new in each round, so it holds no stored inverse. It has no
        // parent and copies the world pose, while the tested camera gets that pose through its
        // rig. The changes build on one another, since nothing is reset between rounds.
        auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<engine::Camera>();
        fresh->transform().SetPosition(camera->transform().position());
        fresh->transform().SetRotation(camera->transform().rotation());
        ExpectNear(camera->WorldToViewportPoint(point), fresh->WorldToViewportPoint(point), 1e-5f);
        engine::GameObject::Destroy(fresh->gameObject());
    }
}

TEST_F(CameraTest, PixelSizeComesFromTheTargetTextureOrTheScreen) {
    engine::Screen::SetSize(540, 960);
    engine::Camera* camera = MakeCamera();
    EXPECT_EQ(camera->pixelWidth(), 540);
    camera->rect = {0.5f, 0, 0.5f, 0.25f};
    // On a 540 by 960 screen, half the width starting halfway gives x 270 and width 270, and a
    // quarter of the height gives 240.
    EXPECT_EQ(camera->pixelRect(), (engine::Rect{270, 0, 270, 240}));
    camera->targetTexture = std::make_shared<engine::RenderTexture>(128, 64);
    // The texture now replaces the screen as the base size: a quarter of its 64 rows is 16.
    EXPECT_EQ(camera->pixelHeight(), 16);
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();
    // Without the override the aspect again follows the pixel area, 64 by 16 here, not the whole
    // texture's 128 by 64.
    EXPECT_FLOAT_EQ(camera->aspect(), 4.0f);
    EXPECT_THROW(camera->SetAspect(0), std::invalid_argument);
    EXPECT_THROW(engine::RenderTexture(0, 4), std::invalid_argument);
    EXPECT_THROW(engine::Screen::SetSize(-1, 4), std::invalid_argument);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedAsMain) {
    engine::Camera* other = MakeCamera();
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera* first = MakeCamera();
    first->isMainCamera = true;
    engine::Camera* second = MakeCamera();
    second->isMainCamera = true;
    EXPECT_EQ(engine::Camera::main(), first);
    // Deactivating the object takes its camera out of both lookups. The next marked camera becomes
    // main, and the full list still includes the unmarked one, in creation order.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), second);
    EXPECT_EQ(engine::Camera::allCameras(), (std::vector<engine::Camera*>{other, second}));
}

}  // namespace
