#pragma once
// A small pool of worker threads for work that must not stall a frame (file loads, the
// network-time request). Results come back as tasks; continuations run on the main thread.
//
// In lock step (repeatable runs: a fixed frame time, a replay) the work still runs on the
// workers, side by side, but its result reaches the main thread at a fixed frame: the
// start of the frame after the one that started it, the frame loop waiting for work
// that is late. Without it a load that finishes a frame sooner or later moves everything
// after it, and the same seed no longer gives the same run.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/task.h"

namespace engine {

class TaskPool {
public:
    // Runs fn() on a worker; its result or its exception completes the returned task.
    template <class F>
    static auto Run(F fn) -> Task<std::remove_cvref_t<std::invoke_result_t<F&>>> {
        using R = std::remove_cvref_t<std::invoke_result_t<F&>>;
        TaskCompletionSource<R> source;
        if (!lockstep()) {
            Enqueue([source, fn = std::move(fn)]() mutable { detail::Fulfil(source, fn); });
            return source.GetTask();
        }
        // The worker keeps what it made; the main thread completes the task when it is due.
        auto outcome = std::make_shared<detail::HeldOutcome<R>>();
        EnqueueHeld([outcome, fn = std::move(fn)]() mutable { outcome->Fill(fn); },
                    [outcome, source]() mutable { outcome->Deliver(source); });
        return source.GetTask();
    }

    // Runs fn() on a worker with no task to report to, for work whose owner waits for it
    // by its own means and keeps what it makes, failures too (fn is noexcept). As no frame
    // hears when it ends, lock step never holds it and the frame loop never waits for it.
    template <class F>
    static void RunDetached(F fn) {
        static_assert(std::is_nothrow_invocable_v<F&>, "a detached job keeps its own failures: make fn noexcept");
        Enqueue(std::move(fn));
    }

    // hardware_concurrency clamped to 1..4; the workers start with the first Run.
    static std::size_t WorkerCount();

    static bool lockstep();
    // Set before the first Run; work already held is still handed on.
    static void SetLockstep(bool on);
    // The frame loop calls this once at the start of each frame, on the main thread: it
    // hands on the results of all work started before the previous call, in the order it
    // was started, waiting for any that is still running. Returns how many it handed on.
    static std::size_t ReleaseDue();
    // Hands on every held result now, waiting for the work: for a main thread that blocks
    // on a task. Returns how many it handed on.
    static std::size_t ReleaseAll();

    // Every job sleeps this long before it starts: lets a test show that slow workers
    // change nothing in a repeatable run.
    static void SetWorkerDelay(std::chrono::milliseconds delay);

private:
    static void Enqueue(std::function<void()> job);
    static void EnqueueHeld(std::function<void()> work, std::function<void()> release);
};

}  // namespace engine
