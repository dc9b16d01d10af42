#pragma once
// Runs the routines of the running engine: resumes each one whose wait is over, once per
// frame after Update, and cleans up routines that end or are stopped.

#include <vector>

#include "engine/core/routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Current();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* owner);

    // Resumes every routine whose wait is over, given the current frame and times.
    void Tick(long long frame, double gameTime, double realTime);

    size_t RunningCount() const { return running_; }

    // Used by awaiting routines: run a child routine on the same component.
    bool StartChild(RoutinePromise& parent, Routine::Handle child);
    void WaitFor(RoutinePromise& waiter, RoutinePromise& target);

private:
    RoutinePromise& Adopt(Component* owner, Routine::Handle handle);
    void Resume(RoutinePromise& promise);
    void Finish(RoutinePromise& promise);
    void Compact();

    std::vector<RoutinePromise*> slots_;
    size_t running_ = 0;
    size_t freeSlots_ = 0;
    bool ticking_ = false;
    RoutineScheduler* previous_ = nullptr;
};

}  // namespace engine
