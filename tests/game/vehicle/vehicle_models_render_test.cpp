// The three form models drawn by the real renderer (offscreen): each form shows its own
// model in its own colours, and only that one.

#include <cmath>
#include <string>

#include "engine/physics/rigidbody.h"
#include "support/render_fixture.h"
#include "vehicle/player_control.h"
#include "vehicle_fixture.h"

namespace {

using engine::Color;
using game::PlayerControl;

class VehicleModelsRenderTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Window window{rendertest::Offscreen(240, 160)};
    engine::Renderer renderer{engine, window};

    void SetUp() override { vehicletest::UseGameAssets(); }
    void TearDown() override { vehicletest::ForgetGameLayers(); }

    // Share of the picture's pixels near a colour.
    static float Share(const engine::RgbaImage& image, const Color& color) {
        int near = 0;
        const int pixels = image.width * image.height;
        for (int i = 0; i < pixels; ++i) {
            const Color pixel = image.At(i % image.width, i / image.width);
            near += std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 0.25f;
        }
        return static_cast<float>(near) / static_cast<float>(pixels);
    }
};

TEST_F(VehicleModelsRenderTest, EachFormShowsItsOwnModel) {
    auto* eye = engine::GameObject::Create("Camera");
    eye->transform().SetPosition({-1, 1.2f, -3.6f});  // the side the race is watched from
    eye->transform().LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor = Color{0.6f, 0.8f, 1, 1};
    camera->isMainCamera = true;
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
    const auto* original = engine::Resources::Load<engine::GameObject>("Objects/Player/Player");
    engine::GameObject* vehicle = engine::GameObject::Instantiate(*original);
    auto& player = *vehicle->GetComponent<PlayerControl>();
    engine.RunFrames(1, 0.02);  // the vehicle takes its rigid body before its first frame
    vehicle->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // no ground to stand on
    // A colour that only one model wears: the car's paint, the plane's wings, the drill's body.
    const Color markers[3] = {Color{0.12f, 0.53f, 0.9f, 1}, Color{0.9f, 0.22f, 0.21f, 1}, Color{0.98f, 0.55f, 0, 1}};

    float shares[3][3] = {};  // [form shown][marker]
    for (int model : {PlayerControl::CAR_MODEL, PlayerControl::PLANE_MODEL, PlayerControl::DRILL_MODEL}) {
        if (model == PlayerControl::PLANE_MODEL) player.SetPlane();
        if (model == PlayerControl::DRILL_MODEL) player.SetDrill();
        engine.RunFrames(40, 0.02);  // the form change's puff clears
        const engine::RgbaImage image = renderer.CaptureScreen();
        for (int marker = 0; marker < 3; ++marker) shares[model][marker] = Share(image, markers[marker]);
    }
    for (int model = 0; model < 3; ++model) {
        SCOPED_TRACE(model);
        EXPECT_GT(shares[model][model], 0.01f);
        for (int other = 0; other < 3; ++other) {
            if (other == model) continue;
            EXPECT_GT(shares[model][model], 3 * shares[other][model]);
        }
    }
}

}  // namespace
