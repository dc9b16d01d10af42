#pragma once
// Background work seen from a routine. A routine that awaits a task through AwaitTask
// gets its result, or has its exception thrown where it waits, so a failing start-up
// step stops the routine that awaited it (the routine runner logs the error):
//
//   engine::Routine Init() {
//       Configs configs = co_await engine::AwaitTask(LoadConfigsAsync());
//       int sum = co_await engine::RunInBackground([] { return Count(); });
//   }
//
// The wait is checked once per frame, like any other routine wait; a task that is done
// already does not wait at all.

#include <coroutine>
#include <type_traits>
#include <utility>

#include "engine/async/task.h"
#include "engine/async/task_pool.h"
#include "engine/core/routine.h"

namespace engine {

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(Task<T> task) : task_(std::move(task)) {}

    const Task<T>& task() const { return task_; }

    bool await_ready() const noexcept { return task_.IsDone(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const {
        Until{[task = task_] { return task.IsDone(); }}.await_suspend(routine);
    }
    // Copies the result out: the task is shared and keeps its own.
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            task_.Result();
        } else {
            return task_.Result();
        }
    }

private:
    Task<T> task_;
};

template <class T>
TaskAwaiter<T> AwaitTask(Task<T> task) {
    return TaskAwaiter<T>(std::move(task));
}

// Runs fn() on the task pool at once; awaiting the result waits for it.
template <class F>
auto RunInBackground(F fn) {
    return AwaitTask(TaskPool::Run(std::move(fn)));
}

}  // namespace engine
