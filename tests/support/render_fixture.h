#pragma once
// A fresh engine with a hidden window and a renderer, drawing offscreen (no display
// needed), plus helpers to set up a camera, a light and simple objects.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace rendertest {

// The clear colour of the test cameras, away from black and white so a missing draw shows.
inline const engine::Color kSky{0.2f, 0.4f, 0.6f, 1};

inline engine::WindowSettings Offscreen(int width, int height) {
    // Headless machines have no display; Mesa still draws real pixels offscreen.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Tests leave the home folder's shader cache alone; its writer thread also races the
    // leak checker at exit.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.vsync = false;
    return settings;
}

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 96;

    engine::Engine engine;
    engine::Window window{Offscreen(kWidth, kHeight)};
    engine::Renderer renderer{engine, window};

    engine::Camera* MakeCamera(const engine::Vector3& position, const engine::Color& background) {
        auto* object = engine::GameObject::Create("Camera");
        object->transform().SetPosition(position);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->backgroundColor = background;
        camera->isMainCamera = true;
        return camera;
    }

    engine::Light* MakeLight(const engine::Vector3& eulerDegrees, const engine::Color& color) {
        auto* object = engine::GameObject::Create("Sun");
        object->transform().SetEulerAngles(eulerDegrees);
        auto* light = object->AddComponent<engine::Light>();
        light->color = color;
        light->intensity = 1;
        return light;
    }

    engine::MeshRenderer* MakeShape(engine::MeshShape shape, const engine::Vector3& position,
                                    const engine::Color& color) {
        auto* object = engine::GameObject::Create("Shape");
        object->transform().SetPosition(position);
        auto* shaped = object->AddComponent<engine::MeshRenderer>();
        shaped->shape = shape;
        shaped->color = color;
        return shaped;
    }
};

// Each channel within tolerance (in 0..1).
inline ::testing::AssertionResult Near(const engine::Color& actual, const engine::Color& expected,
                                       float tolerance = 2.5f / 255.0f) {
    const float worst = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (worst <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << "), expected (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

}  // namespace rendertest
