#pragma once
// What the drawing benchmarks share: frames timed to the end of the GPU's work
// (glFinish), their median and 95th percentile, and a main that draws offscreen with or
// without a display.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/engine.h"
#include "engine/window/window.h"

namespace benchgpu {

constexpr double kFrameSeconds = 1.0 / 60.0;

inline double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

// One engine frame per iteration, each timed until the GPU has finished it; sets the
// median_ms and p95_ms counters.
inline void TimeFrames(benchmark::State& state, engine::Engine& engine) {
    glFinish();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(kFrameSeconds);
        glFinish();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        milliseconds.push_back(spent.count() * 1000.0);
    }
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p95_ms"] = Percentile(milliseconds, 0.95);
}

// A hidden window of the game's portrait size, drawing as fast as it can.
inline engine::WindowSettings OffscreenPortrait() {
    engine::WindowSettings settings;
    settings.width = 540;
    settings.height = 960;
    settings.hidden = true;
    settings.vsync = false;
    return settings;
}

inline int RunOffscreen(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchgpu
