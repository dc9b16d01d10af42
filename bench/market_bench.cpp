// Opening the market: the window made from its template, the tabs, sections and cards of
// the shipped market built, the 3D preview's model made, and the first frame laid out
// and drawn offscreen at 540x960 with the preview filmed into its texture, timed to the
// end of the GPU's work (glFinish). The first opening (templates and sprites read from
// disk) is reported apart from the median of later ones. Goal: under 50 ms
// (taskset -c 0,1 build/release/bench/bench_market_bench).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/g.h"
#include "app/game_settings.h"
#include "app/player_progress.h"
#include "camera/camera_manager.h"
#include "config/configs.h"
#include "config/game_configs.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"
#include "generated/save_records.h"
#include "gpu_frames.h"
#include "market/market.h"
#include "market/market_ui.h"
#include "save/save.h"
#include "startup/game_components.h"
#include "ui/windows_controller.h"
#include "util/assets.h"
#include "bench_goal.h"

namespace {

constexpr int kOpenings = 40;

double OpenAndDraw(engine::Engine& engine, game::WindowsController& windows) {
    const auto start = std::chrono::steady_clock::now();
    auto* market = windows.GetOrCreateWindow<game::MarketUI>();
    market->SetMarket(std::make_shared<game::Market>("@market/market"));
    market->Show();
    engine.Frame(benchgpu::kFrameSeconds);
    glFinish();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    market->Close();
    engine.RunFrames(2, benchgpu::kFrameSeconds);
    return spent.count();
}

void BM_OpenMarket(benchmark::State& state) {
    const std::string assets = TRIFORM_ASSETS;
    engine::Font::SetDefaultFile(assets + "/Fonts/DejaVuSans.ttf");
    engine::Resources::SetRoot(std::filesystem::path(assets) / "Resources");
    engine::LayerTable::SetActive(engine::LayerTable::FromFile(assets + "/ProjectSettings/layers.json"));
    game::RegisterAllComponents();
    engine::Window window(benchgpu::OffscreenPortrait());
    engine::Engine engine;
    engine::Renderer renderer(engine, window);
    engine::Input::Install(engine);
    engine::TweenManager::Install(engine);
    engine::UiSystem::Install(engine).SetScreenSize({540, 960});
    game::CameraManager::Init();
    auto* windows = game::Assets::Create<game::WindowsController>("Main/Windows");
    windows->Init();
    auto* root = engine::GameObject::Create("G")->AddComponent<game::G>();
    root->SetWindows(windows);
    std::shared_ptr<game::Configs> configs = game::LoadGameConfigs();
    root->SetConfigs(configs);
    game::GameSettings::Load(*configs->Get<game::ConfGameLevels>("@game_levels"),
                             *configs->Get<game::ConfGameBuffs>("@game_buffs"));
    game::Save::Progress().Load(game::DataGame{});
    engine.RunFrames(2, benchgpu::kFrameSeconds);

    state.counters["first_ms"] = OpenAndDraw(engine, *windows) * 1000.0;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const double seconds = OpenAndDraw(engine, *windows);
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000.0);
    }
    state.counters["median_ms"] = benchgpu::Percentile(milliseconds, 0.5);
    state.counters["p95_ms"] = benchgpu::Percentile(milliseconds, 0.95);
    benchgoal::SetGoals(state, {benchgoal::Below("median_ms", 50)});
    game::Save::Reset();
    game::GameSettings::Reset();
}
BENCHMARK(BM_OpenMarket)->Iterations(kOpenings)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return benchgpu::RunOffscreen(argc, argv); }
