// Frame time of the renderer, drawn offscreen at the game's 540x960: the demo scene, and
// 500 objects of five shapes (batching). Each frame is timed to the end of the GPU's work
// (glFinish), and the figures are the median and the 95th percentile over 300 frames.
// Goal: the demo scene's median under 8 ms on two cores
// (taskset -c 0,1 build/release/bench/bench_render_bench).
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/demo_scene.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "gpu_frames.h"
#include "bench_goal.h"

namespace {

constexpr int kFrames = 300;

void RunFrames(benchmark::State& state, const std::function<void(engine::Scene&)>& build) {
    engine::WindowSettings settings;
    settings.hidden = true;
    settings.vsync = false;
    engine::Window window(settings);
    engine::Engine engine;
    engine::Renderer renderer(engine, window);
    engine.scenes().AddToBuild({"Bench", nullptr, build});
    engine.scenes().LoadScene("Bench");
    engine.RunFrames(30, benchgpu::kFrameSeconds);  // meshes uploaded, shaders compiled
    benchgpu::TimeFrames(state, engine);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["objects"] = static_cast<double>(renderer.stats().meshInstances);
}

void BM_DemoSceneFrame(benchmark::State& state) {
    RunFrames(state, engine::BuildDemoScene);
    benchgoal::SetGoals(state, {benchgoal::Below("median_ms", 8)});
}
BENCHMARK(BM_DemoSceneFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void BuildCrowd(engine::Scene&) {
    auto* camera = engine::GameObject::Create("Camera");
    camera->transform().SetPosition({0, 14, -18});
    camera->transform().LookAt({0, 0, 12});
    camera->AddComponent<engine::Camera>()->isMainCamera = true;
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform().SetEulerAngles({50, -30, 0});
    const engine::MeshShape shapes[] = {engine::MeshShape::Box, engine::MeshShape::Sphere, engine::MeshShape::Cylinder,
                                        engine::MeshShape::Cone, engine::MeshShape::Capsule};
    for (int i = 0; i < 500; ++i) {
        auto* object = engine::GameObject::Create("Crowd");
        object->transform().SetPosition({static_cast<float>(i % 20) * 1.5f - 14, 0, static_cast<float>(i / 20) * 1.5f});
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->shape = shapes[i % 5];
        renderer->color = {0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.7f, 1};
    }
}

void BM_FiveHundredObjectsFrame(benchmark::State& state) { RunFrames(state, BuildCrowd); }
BENCHMARK(BM_FiveHundredObjectsFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchgpu::RunOffscreen(argc, argv); }
