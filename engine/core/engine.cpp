/*
 * Drives the frame loop and keeps the lists it walks. Lifecycle puts components in and out through
 * AddLive and RemoveLive, which fill and blank slots in one list per frame hook, and Frame walks
 * those lists phase by phase. Starts and destructions are queued as Ref handles and worked off at
 * fixed points of the frame, so a target that dies while waiting is skipped. Lists may grow or
 * gain gaps during a walk, but are compacted only at the end of Frame.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/async/main_thread.h"
#include "engine/async/task_pool.h"
#include "engine/core/frame_profile.h"
#include "engine/core/internal/lifecycle.h"
#include "engine/core/internal/routine_scheduler.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(const EngineSettings& settings)
    : clock_(settings.clock), previous_(g_engine) {
    // Engines nest like a stack: the one that was current is kept in previous_ and becomes current
    // again in the destructor, so the newest must be destroyed first.
    g_engine = this;
    Time::Bind(&clock_);
    MainThread::BindToCurrentThread();
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // Scenes close first: their components still see a running engine in OnDestroy.
    scenes_.reset();
    // The scheduler outlives the scenes because component destructors still call StopAll on it;
    // g_engine changes only after both are gone.
    routines_.reset();
    g_engine = previous_;
    Time::Bind(previous_ ? &previous_->clock_ : nullptr);
}

Engine& Engine::Current() {
    if (!g_engine) throw NullReferenceException("No engine is running.");
    return *g_engine;
}

bool Engine::IsRunning() { return g_engine != nullptr; }

namespace {
constexpr FrameHook kHookOfList[3] = {kFixedUpdateHook, kUpdateHook, kLateUpdateHook};

size_t ListOf(FrameHook hook) { return hook == kFixedUpdateHook ? 0 : hook == kUpdateHook ? 1 : 2; }
}  // namespace

// Appends the component to the list of each frame hook its class overrides and records the index
// for RemoveLive. With only Update overridden, hooks & 2 is the one match, so just list 1 gets it
// and the other slots stay -1.
void Engine::AddLive(Component& component) {
    // A component made without MakeComponent may override anything.
    const uint8_t hooks = component.componentClass_ ? component.componentClass_->hooks : uint8_t{kAllFrameHooks};
    for (size_t list = 0; list < 3; ++list) {
        if (!(hooks & kHookOfList[list])) continue;
        component.hookSlots_[list] = static_cast<int>(hookLists_[list].size());
        hookLists_[list].push_back(&component);
        ++hookCounts_[list];
    }
    component.inFrameLoop_ = true;
    ++liveCount_;
}

void Engine::RemoveLive(Component& component) {
    if (!component.inFrameLoop_) return;
    for (size_t list = 0; list < 3; ++list) {
        int& slot = component.hookSlots_[list];
        if (slot < 0) continue;
        // Blanked rather than erased: erasing would shift the components behind it, making their
        // stored slots wrong and a walk in progress skip one.
        hookLists_[list][static_cast<size_t>(slot)] = nullptr;
        slot = -1;
        --hookCounts_[list];
    }
    component.inFrameLoop_ = false;
    --liveCount_;
}

// Hooks may add hooks (a service installing itself on first use); those run from the
// next frame on, and the list is never walked while it grows.
template <class Hooks, class... Args>
void Engine::RunHooks(Hooks& hooks, Args... args) {
    const size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i) {
        // Called through a copy, since a hook that adds another may reallocate the vector and
        // destroy the function being run.
        auto hook = hooks[i];
        hook(args...);
    }
}

template <class Call>
void Engine::ForEachLive(FrameHook hook, Call call) {
    // Components enabled during the pass join in the next one; disabled ones leave a gap.
    std::vector<Component*>& list = hookLists_[ListOf(hook)];
    // The list is walked by index because AddLive may reallocate it during a call.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* component = list[i]) call(*component);
    }
}

void Engine::RunStarts() {
    // The size is read again each turn, so components enabled by a Start get theirs in the same
    // pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i].Get();
        // A component enabled twice before its first frame is queued twice; started_ lets Start
        // run once. One that is disabled now is dropped, and Lifecycle::Enable queues it again
        // later.
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        component->Start();
    }
    startQueue_.clear();
}

void Engine::Frame(double realDeltaSeconds) {
    using Phase = FrameProfile::Phase;
    clock_.BeginFrame(realDeltaSeconds);
    {
        FrameProfile::Scope scope(Phase::kFrameStart);
        // Results of background work (loads, network requests) reach the game here; in
        // lock step those of work started last frame arrive now, however fast the workers were.
        TaskPool::ReleaseDue();
        MainThread::Drain();
        RunHooks(frameStartHooks_);
        scenes_->Update();
        RunStarts();
    }

    while (clock_.TakeFixedStep()) {
        clock_.inFixedStep_ = true;
        {
            FrameProfile::Scope scope(Phase::kFixedUpdate);
            ForEachLive(kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        }
        {
            FrameProfile::Scope scope(Phase::kPhysics);
            RunHooks(physicsHooks_, clock_.settings_.fixedDeltaTime);
        }
        clock_.inFixedStep_ = false;
    }

    {
        FrameProfile::Scope scope(Phase::kUpdate);
        ForEachLive(kUpdateHook, [](Component& c) { c.Update(); });
    }
    {
        FrameProfile::Scope scope(Phase::kRoutines);
        routines_->Tick(clock_.frameCount_, clock_.time_, clock_.unscaledTime_);
    }
    {
        FrameProfile::Scope scope(Phase::kLateUpdate);
        ForEachLive(kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
    }
    {
        FrameProfile::Scope scope(Phase::kRender);
        RunHooks(renderHooks_);
    }
    // This scope lasts to the end of the function and so times both calls below.
    FrameProfile::Scope scope(Phase::kCleanup);
    FlushDestroyed();
    CompactLive();
}

void Engine::RunFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

// A delayed target is not marked as pending until its time comes. The flag then keeps a second
// Destroy of the same object or component from queueing it again.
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
        // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999 in
        // doubles, which must still count as reaching a due time of 1.
        if (delayed.target && delayed.dueTime <= now + 1e-9) {
            // With a delay of 0 this goes to destroyQueue_, so the vector being walked does not
            // change.
            QueueDestroy(*delayed.target, 0);
            delayed.target = nullptr;
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });

    // Closing hooks may destroy more; those go in the same pass.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* target = destroyQueue_[i].Get();
        // Empty when an earlier entry took this one with it, as a parent does its children.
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
    for (size_t index = 0; index < 3; ++index) {
        std::vector<Component*>& list = hookLists_[index];
        const size_t gaps = list.size() - hookCounts_[index];
        // Closing gaps costs a full pass, so it waits for at least 64 gaps that make up a quarter
        // of the list. A list of 300 with 70 gaps stays (280 < 300); one of 200 with 70 is
        // compacted.
        if (gaps < 64 || gaps * 4 < list.size()) continue;
        size_t next = 0;
        for (Component* component : list) {
            if (!component) continue;
            // The slot must follow the move, or RemoveLive would blank another component's entry.
            // Order is kept, and next never passes the element being read.
            component->hookSlots_[index] = static_cast<int>(next);
            list[next++] = component;
        }
        list.resize(next);
    }
}

}  // namespace engine
