#include "engine/core/engine.h"

#include <algorithm>

#include "engine/async/main_thread.h"
#include "engine/core/internal/lifecycle.h"
#include "engine/core/internal/routine_scheduler.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(const EngineSettings& settings)
    : clock_(settings.clock), previous_(g_engine) {
    g_engine = this;
    Time::Bind(&clock_);
    MainThread::BindToCurrentThread();
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Scenes close first: their components still see a running engine in OnDestroy.
    scenes_.reset();
    routines_.reset();
    g_engine = previous_;
    Time::Bind(previous_ ? &previous_->clock_ : nullptr);
}

Engine& Engine::Current() {
    if (!g_engine) throw NullReferenceException("No engine is running.");
    return *g_engine;
}

bool Engine::IsRunning() { return g_engine != nullptr; }

void Engine::AddLive(Component& component) {
    component.updateSlot_ = static_cast<int>(live_.size());
    live_.push_back(&component);
    ++liveCount_;
}

void Engine::RemoveLive(Component& component) {
    if (component.updateSlot_ < 0) return;
    live_[static_cast<size_t>(component.updateSlot_)] = nullptr;
    component.updateSlot_ = -1;
    --liveCount_;
}

// Hooks may add hooks (a service installing itself on first use); those run from the
// next frame on, and the list is never walked while it grows.
template <class Hooks, class... Args>
void Engine::RunHooks(Hooks& hooks, Args... args) {
    const size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i) {
        auto hook = hooks[i];
        hook(args...);
    }
}

template <class Call>
void Engine::ForEachLive(Call call) {
    // Components enabled during the pass join in the next one; disabled ones leave a gap.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* component = live_[i]) call(*component);
    }
}

void Engine::RunStarts() {
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i].Get();
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        component->Start();
    }
    startQueue_.clear();
}

void Engine::Frame(double realDeltaSeconds) {
    clock_.BeginFrame(realDeltaSeconds);
    // Results of background work (loads, network requests) reach the game here.
    MainThread::Drain();
    RunHooks(frameStartHooks_);
    scenes_->Update();
    RunStarts();

    while (clock_.TakeFixedStep()) {
        clock_.inFixedStep_ = true;
        ForEachLive([](Component& c) { c.FixedUpdate(); });
        RunHooks(physicsHooks_, clock_.settings_.fixedDeltaTime);
        clock_.inFixedStep_ = false;
    }

    ForEachLive([](Component& c) { c.Update(); });
    routines_->Tick(clock_.frameCount_, clock_.time_, clock_.unscaledTime_);
    ForEachLive([](Component& c) { c.LateUpdate(); });
    RunHooks(renderHooks_);

    FlushDestroyed();
    CompactLive();
}

void Engine::RunFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

void Engine::QueueDestroy(Object& target, double delaySeconds) {
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({Ref<Object>(&target), clock_.time_ + delaySeconds});
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        if (object->destroyPending_) return;
        object->destroyPending_ = true;
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        if (component->destroyPending_) return;
        component->destroyPending_ = true;
    }
    destroyQueue_.push_back(Ref<Object>(&target));
}

void Engine::FlushDestroyed() {
    const double now = clock_.time_;
    for (auto& delayed : delayedDestroys_) {
        if (delayed.target && delayed.dueTime <= now + 1e-9) {
            QueueDestroy(*delayed.target, 0);
            delayed.target = nullptr;
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });

    // Closing hooks may destroy more; those go in the same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* target = destroyQueue_[i].Get();
        if (!target) continue;
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            Lifecycle::DestroyNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            Lifecycle::DestroyNow(*component);
        }
    }
    destroyQueue_.clear();
}

void Engine::CompactLive() {
    if (live_.size() - liveCount_ < 64 || (live_.size() - liveCount_) * 4 < live_.size()) return;
    size_t next = 0;
    for (Component* component : live_) {
        if (!component) continue;
        component->updateSlot_ = static_cast<int>(next);
        live_[next++] = component;
    }
    live_.resize(next);
}

}  // namespace engine
