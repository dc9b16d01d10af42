// Cost of stepping tweens: 10,000 running tweens moved on by one frame.
// Goal: under 0.5 ms (500 us) per frame.
//
// The tweens mix what a busy screen runs: positions, one-axis moves, spins, scales and
// plain values, in endless yoyo loops so all stay running. Their easing is either the mix
// the game's screens use (mostly the default) or every curve in turn, the worst case:
// each tween then takes another branch of the easing code.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "bench_goal.h"

namespace {

using engine::Ease;

constexpr int kCount = 10000;
constexpr double kFrame = 1.0 / 60;
constexpr std::array kGameEases{engine::kDefaultEase, engine::kDefaultEase, engine::kDefaultEase, Ease::Linear,
                                Ease::InOutQuad,      Ease::OutQuart,       Ease::OutCubic,       Ease::OutBounce};

void StartTweens(bool everyEase) {
    using engine::Tweens;
    for (int i = 0; i < kCount; ++i) {
        engine::Transform& t = engine::GameObject::Create("Tweened")->transform();
        const float seconds = 0.5f + static_cast<float>(i % 7) * 0.25f;
        engine::Tween tween;
        switch (i % 5) {
            case 0: tween = Tweens::LocalMove(t, {1, 2, 3}, seconds); break;
            case 1: tween = Tweens::LocalMove(t, engine::Axis::Y, 5, seconds); break;
            case 2: tween = Tweens::LocalRotate(t, {0, 720, 0}, seconds, engine::RotateMode::Beyond360); break;
            case 3: tween = Tweens::Scale(t, 2, seconds); break;
            default: tween = Tweens::Float(0, 1, seconds, [](float) {}); break;
        }
        const Ease ease = everyEase ? static_cast<Ease>(i % (static_cast<int>(Ease::InOutBounce) + 1))
                                    : kGameEases[static_cast<size_t>(i) % kGameEases.size()];
        tween.SetLoops(-1, engine::LoopType::Yoyo).SetEase(ease);
    }
}

// The manager's step alone: the figure against the goal.
void BM_StepTweens(benchmark::State& state) {
    engine::Engine engine;
    StartTweens(state.range(0) == 1);
    engine::TweenManager& manager = engine::TweenManager::Current();
    manager.Step(kFrame, kFrame);
    for (auto _ : state) manager.Step(kFrame, kFrame);
    benchgoal::SetGoals(state, {benchgoal::Below("time", 500)}, state.range(0) == 1 ? "every ease" : "game eases");
}
BENCHMARK(BM_StepTweens)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same through the whole frame loop, which is what the game pays.
void BM_FrameWithTweens(benchmark::State& state) {
    engine::Engine engine;
    StartTweens(false);
    engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(BM_FrameWithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
