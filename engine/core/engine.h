#pragma once
// The running engine: owns the clock, the scenes and the routines, and runs the frame
// loop. Each frame: hooks that start the frame (finished background work, input), Start
// of newly enabled components, zero or more physics steps (FixedUpdate on every live
// component, then the physics hook), Update, routines, LateUpdate, the render hook, and
// last the destruction of everything destroyed during the frame.
//
// One engine runs at a time; creating one makes it current. Tests make their own.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component_class.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

class RoutineScheduler;

struct EngineSettings {
    ClockSettings clock;
};

class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool IsRunning();

    Clock& clock() { return clock_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }

    // Runs one frame that took realDeltaSeconds of real time.
    void Frame(double realDeltaSeconds);
    // Runs count frames of dt seconds each: the deterministic form tests and headless
    // runs use.
    void RunFrames(int count, double dt);

    // --- hook points for the platform services ---
    void AddFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }
    // Called after each FixedUpdate pass with the step length.
    void AddPhysicsStepHook(std::function<void(double)> hook) { physicsHooks_.push_back(std::move(hook)); }
    void AddRenderHook(std::function<void()> hook) { renderHooks_.push_back(std::move(hook)); }

    size_t liveComponentCount() const { return liveCount_; }

    // --- used by objects and components ---
    void AddLive(Component& component);
    void RemoveLive(Component& component);
    void QueueStart(Component& component) { startQueue_.push_back(Ref<Component>(&component)); }
    void QueueDestroy(Object& target, double delaySeconds);
    // Destroys everything whose destruction is due; the frame ends with this.
    void FlushDestroyed();

private:
    template <class Hooks, class... Args>
    void RunHooks(Hooks& hooks, Args... args);
    // Calls the hook on every live component whose class overrides it.
    template <class Call>
    void ForEachLive(FrameHook hook, Call call);
    void RunStarts();
    void CompactLive();

    struct DelayedDestroy {
        Ref<Object> target;
        double dueTime;
    };

    Clock clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    // Per frame hook (FixedUpdate, Update, LateUpdate), the live components that override
    // it; a component that leaves leaves a gap, closed by CompactLive.
    std::vector<Component*> hookLists_[3];
    size_t hookCounts_[3] = {0, 0, 0};
    size_t liveCount_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::function<void()>> frameStartHooks_;
    std::vector<std::function<void(double)>> physicsHooks_;
    std::vector<std::function<void()>> renderHooks_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
