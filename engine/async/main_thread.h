#pragma once
// Work handed to the main thread. Background tasks post their continuations here, and the
// frame loop runs them once per frame, before Update, so game code only ever runs on the
// main thread.

#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    // Safe from any thread; the job runs on the main thread at its next Drain.
    static void Post(std::function<void()> job);

    // Runs every job posted before the call, in posting order; jobs they post wait for the
    // next Drain. A job that throws is logged and the others still run. The first call
    // binds the main thread if nothing did before; a call from another thread afterwards
    // throws std::logic_error. Returns the number of jobs run.
    static std::size_t Drain();

    // Blocks until at least one job is waiting, then drains. For tools, and for Task::Wait
    // on the main thread, which would otherwise wait for continuations it has to run.
    static std::size_t WaitAndDrain();

    // Makes the calling thread the main thread (the frame loop does this at start-up).
    static void BindToCurrentThread();

    // False on every thread until a main thread is bound.
    static bool IsMainThread();
};

}  // namespace engine
