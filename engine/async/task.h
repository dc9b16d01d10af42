#pragma once
// A result that arrives later. Task<T> is a shared, copyable handle: every copy sees the
// same result. Whoever produces the result holds a TaskCompletionSource<T>; any thread may
// complete it. Continuations (Then) always run on the main thread, so game code that
// reacts to a background load never races the frame loop.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/main_thread.h"

namespace engine {

template <class T>
class Task;
template <class T>
class TaskCompletionSource;

namespace detail {

// What a task keeps as its result: T itself, or nothing for Task<void>.
template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What Result() hands out: a reference to the result, or nothing for Task<void>.
template <class T>
struct ResultOf {
    using Ref = const T&;
};
template <>
struct ResultOf<void> {
    using Ref = void;
};

class TaskStateBase {
public:
    // One atomic load: routines poll this every frame.
    bool IsDone() const noexcept { return status_.load(std::memory_order_acquire) != kPending; }
    bool IsFaulted() const noexcept { return status_.load(std::memory_order_acquire) == kFaulted; }
    std::exception_ptr Exception() const noexcept { return IsFaulted() ? error_ : nullptr; }

    // Throws std::logic_error while pending and the stored exception when faulted.
    void ThrowUnlessSucceeded() const;

    void SetException(std::exception_ptr error);

    // Blocks until done. On the main thread it runs posted jobs while it waits, since the
    // awaited task may be a continuation that only the main thread can run.
    void Wait();

    // Runs callback on the completing thread once the task is done, or at once if it is.
    void OnComplete(std::function<void()> callback);

protected:
    enum Status : int { kPending, kSucceeded, kFaulted };

    // Locks and checks that nothing has completed the task yet (std::logic_error if so).
    std::unique_lock<std::mutex> BeginCompletion();
    // Publishes the status, wakes the waiters and runs the callbacks.
    void EndCompletion(std::unique_lock<std::mutex> lock, Status status);

private:
    std::atomic<int> status_{kPending};
    std::mutex mutex_;
    std::condition_variable done_;
    std::exception_ptr error_;
    std::vector<std::function<void()>> callbacks_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    void SetResult(Stored<T> value) {
        auto lock = BeginCompletion();
        value_.emplace(std::move(value));
        EndCompletion(std::move(lock), kSucceeded);
    }

    // Precondition: succeeded.
    const Stored<T>& Value() const { return *value_; }

private:
    std::optional<Stored<T>> value_;
};

// Lets the engine's own combinators reach a task's state.
struct TaskAccess {
    template <class T>
    static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
        return task.state_;
    }
};

// Runs produce and hands what it returns to succeeded (nothing, for T = void), or the
// exception it (or succeeded) throws to failed.
template <class T, class Produce, class Succeeded, class Failed>
void Capture(Produce& produce, const Succeeded& succeeded, const Failed& failed) {
    try {
        if constexpr (std::is_void_v<T>) {
            produce();
            succeeded();
        } else {
            succeeded(produce());
        }
    } catch (...) {
        failed(std::current_exception());
    }
}

// Completes source with what produce returns, or with the exception it throws.
template <class T, class Produce>
void Fulfil(TaskCompletionSource<T>& source, Produce&& produce) {
    Capture<T>(
        produce, [&source](auto&&... value) { source.SetResult(std::forward<decltype(value)>(value)...); },
        [&source](std::exception_ptr error) { source.SetException(std::move(error)); });
}

}  // namespace detail

template <class T>
class Task {
public:
    using ResultRef = typename detail::ResultOf<T>::Ref;

    bool IsDone() const noexcept { return state_->IsDone(); }
    bool IsFaulted() const noexcept { return state_->IsFaulted(); }
    // The stored exception, or null when the task has not faulted.
    std::exception_ptr Exception() const noexcept { return state_->Exception(); }

    // Precondition: done (std::logic_error otherwise). A faulted task throws its exception.
    ResultRef Result() const {
        state_->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return state_->Value();
    }

    // Blocks the calling thread until the task is done; for tools and tests.
    void Wait() const { state_->Wait(); }

    // Once this task is done, runs fn(thisTask) on the main thread (at a MainThread::Drain,
    // never inline) and returns the task of fn's result; fn throwing faults that task.
    template <class F>
    auto Then(F fn) const -> Task<std::remove_cvref_t<std::invoke_result_t<F&, const Task&>>> {
        using U = std::remove_cvref_t<std::invoke_result_t<F&, const Task&>>;
        TaskCompletionSource<U> next;
        // Weak, so that a task that never finishes does not keep itself alive; whoever
        // completes it holds it, so the lock always succeeds.
        std::weak_ptr<detail::TaskState<T>> weak = state_;
        state_->OnComplete([weak, next, fn = std::move(fn)]() mutable {
            MainThread::Post([finished = Task(weak.lock()), next, fn = std::move(fn)]() mutable {
                detail::Fulfil(next, [&] { return fn(finished); });
            });
        });
        return next.GetTask();
    }

    static Task FromResult(detail::Stored<T> value) requires(!std::is_void_v<T>) {
        TaskCompletionSource<T> source;
        source.SetResult(std::move(value));
        return source.GetTask();
    }

    static Task FromResult() requires std::is_void_v<T> {
        TaskCompletionSource<T> source;
        source.SetResult();
        return source.GetTask();
    }

    // error must not be null (std::invalid_argument).
    static Task FromException(std::exception_ptr error) {
        TaskCompletionSource<T> source;
        source.SetException(std::move(error));
        return source.GetTask();
    }

private:
    friend class TaskCompletionSource<T>;
    friend struct detail::TaskAccess;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

// The producing side of a task. Copies share the task; completing it twice is a
// std::logic_error.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    void SetResult(detail::Stored<T> value) requires(!std::is_void_v<T>) {
        state_->SetResult(std::move(value));
    }

    void SetResult() requires std::is_void_v<T> { state_->SetResult(std::monostate{}); }

    // error must not be null (std::invalid_argument).
    void SetException(std::exception_ptr error) { state_->SetException(std::move(error)); }

    Task<T> GetTask() const { return Task<T>(state_); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

// What a piece of work produced, kept until its task may be completed with it.
template <class T>
struct HeldOutcome {
    std::optional<Stored<T>> value;
    std::exception_ptr error;

    template <class Produce>
    void Fill(Produce& produce) {
        Capture<T>(
            produce, [this](auto&&... made) { value.emplace(std::forward<decltype(made)>(made)...); },
            [this](std::exception_ptr failure) { error = std::move(failure); });
    }

    void Deliver(TaskCompletionSource<T>& target) {
        if (error) return target.SetException(error);
        if constexpr (std::is_void_v<T>) {
            target.SetResult();
        } else {
            target.SetResult(std::move(*value));
        }
    }
};

}  // namespace detail

}  // namespace engine
