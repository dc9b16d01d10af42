#pragma once
// A small pool of worker threads for work that must not stall a frame (file loads, the
// network-time request). Results come back as tasks; continuations run on the main thread.

#include <cstddef>
#include <functional>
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
        Enqueue([source, fn = std::move(fn)]() mutable { detail::Fulfil(source, fn); });
        return source.GetTask();
    }

    // hardware_concurrency clamped to 1..4; the workers start with the first Run.
    static std::size_t WorkerCount();

private:
    static void Enqueue(std::function<void()> job);
};

}  // namespace engine
