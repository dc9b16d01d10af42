// Cost of the UI per frame on a screen of 200 elements (panels, sliced buttons with
// labels, fill bars, icons) at 1080x1920: layout plus draw-list building; a whole frame
// of that screen drawn by the GL renderer offscreen in the game's 540x960 window, timed
// to the end of the GPU's work (on a machine without a GPU that is Mesa's software
// rasterizer, most of the figure); and the CPU rasterizer's drawing of the list (what
// the tests use) as a third figure. Goal: under 2 ms per frame for the layout and draw
// (the medians).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/software_rasterizer.h"
#include "engine/ui/sprite_shapes.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"
#include "gpu_frames.h"
#include "bench_goal.h"

namespace {

constexpr int kRows = 25;  // 8 elements a row: 200 in all

engine::RectTransform* Add(const std::string& name, engine::Transform& parent, engine::Vector2 min, engine::Vector2 max) {
    auto* object = engine::GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetSizeDelta({-4, -4});
    return rect;
}

struct Screen {
    engine::Engine engine;
    engine::UiSystem& ui = engine::UiSystem::Install(engine);
    std::unique_ptr<engine::Sprite> panel = engine::MakeRoundedRectSprite("Panel", 48, 48, 12);
    std::unique_ptr<engine::Sprite> star = engine::MakeIconSprite("Star", engine::IconShape::Star, 48);

    Screen() {
        engine::Font::SetDefaultFile(std::string(TRIFORM_ASSETS) + "/Fonts/DejaVuSans.ttf");
        ui.SetScreenSize({1080, 1920});
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        for (int row = 0; row < kRows; ++row) {
            const float y0 = static_cast<float>(row) / kRows;
            const float y1 = static_cast<float>(row + 1) / kRows;
            // A row: a sliced panel holding a button with its label, a fill bar with its
            // background, an icon and a caption.
            engine::RectTransform* back = Add("Row", canvas->transform(), {0, y0}, {1, y1});
            auto* image = back->gameObject()->AddComponent<engine::Image>();
            image->SetSprite(panel.get());
            image->SetType(engine::ImageType::Sliced);
            engine::RectTransform* button = Add("Button", back->transform(), {0, 0}, {0.3f, 1});
            auto* face = button->gameObject()->AddComponent<engine::Image>();
            face->SetSprite(panel.get());
            face->SetType(engine::ImageType::Sliced);
            button->gameObject()->AddComponent<engine::Button>();
            auto* label = Add("Label", button->transform(), {0, 0}, {1, 1})->gameObject()->AddComponent<engine::Text>();
            label->SetText("Play " + std::to_string(row));
            label->SetAlignment(engine::TextAnchor::MiddleCenter);
            engine::RectTransform* bar = Add("Bar", back->transform(), {0.3f, 0}, {0.7f, 1});
            bar->gameObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.2f, 0.2f, 1});
            auto* fill = Add("Fill", bar->transform(), {0, 0}, {1, 1})->gameObject()->AddComponent<engine::Image>();
            fill->SetType(engine::ImageType::Filled);
            fill->SetFillMethod(row % 2 ? engine::FillMethod::Horizontal : engine::FillMethod::Radial360);
            fill->SetFillAmount(static_cast<float>(row) / kRows);
            auto* icon = Add("Icon", back->transform(), {0.7f, 0}, {0.8f, 1})->gameObject()->AddComponent<engine::Image>();
            icon->SetSprite(star.get());
            auto* caption = Add("Caption", back->transform(), {0.8f, 0}, {1, 1})->gameObject()->AddComponent<engine::Text>();
            caption->SetText("Уровень " + std::to_string(row));
        }
        engine.Frame(0);
    }
};

void BM_LayoutAndDrawList(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        const auto& lists = screen.ui.BuildDrawLists();
        benchmark::DoNotOptimize(lists.data());
    }
    benchgoal::SetGoals(state, {benchgoal::Below("time", 2000)});
}
BENCHMARK(BM_LayoutAndDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GpuFrameOffscreen(benchmark::State& state) {
    engine::Window window(benchgpu::OffscreenPortrait());
    Screen screen;
    engine::Renderer renderer(screen.engine, window);
    screen.engine.RunFrames(10, benchgpu::kFrameSeconds);  // glyphs and sprites uploaded
    benchgpu::TimeFrames(state, screen.engine);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_GpuFrameOffscreen)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SoftwareRaster(benchmark::State& state) {
    Screen screen;
    const auto& lists = screen.ui.BuildDrawLists();
    engine::UiTexture target("Screen", 1080, 1920, engine::Rgba8{0, 0, 0, 255});
    for (auto _ : state) engine::Rasterize(lists, target);
}
BENCHMARK(BM_SoftwareRaster)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return benchgpu::RunOffscreen(argc, argv); }
