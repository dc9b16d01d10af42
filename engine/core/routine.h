#pragma once
// Multi-frame routines on C++20 coroutines. A routine is a function returning
// engine::Routine that waits with co_await:
//
//   engine::Routine Blink() {
//       co_await engine::Seconds{0.5f};        // game time: follows the time scale
//       co_await engine::RealSeconds{1.0f};    // unscaled time
//       co_await engine::NextFrame{};
//       co_await engine::Until{[&] { return ready; }};
//       co_await OtherRoutine();              // runs it on the same component, waits for it
//   }
//
// Routines are started on a component (Component::StartRoutine) and stop when its object
// is deactivated or destroyed. Anything with `bool IsDone() const` (a task, a tween) can
// be awaited too.

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class RoutinePromise;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Ready, NextFrame, GameTime, RealTime, Predicate, Routine };
    Kind kind = Kind::Ready;
    long long frame = 0;      // not resumed before this frame
    double until = 0;         // the time to reach, for the timed kinds
    std::function<bool()> predicate;
    RoutinePromise* child = nullptr;
};

// Shared by a routine and its handles: tells whether it still runs.
struct RoutineStatus {
    bool running = true;
    RoutinePromise* promise = nullptr;  // null once the routine has ended
    std::exception_ptr error;           // what it failed with, if it failed
};

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine starts it on the awaiting routine's component and waits for it;
    // when it fails, its error is raised in the awaiting routine.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<RoutinePromise> awaiting);
    void await_resume() const;

private:
    Handle handle_;
    std::shared_ptr<RoutineStatus> awaited_;
};

// A weak handle to a started routine, for StopRoutine and for waiting on it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineStatus> status) : status_(std::move(status)) {}

    bool IsRunning() const { return status_ && status_->running; }
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return status_ != nullptr; }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const;
    // Raises the routine's error in the awaiting routine when it failed.
    void await_resume() const;

private:
    friend class RoutineScheduler;
    std::shared_ptr<RoutineStatus> status_;
};

class RoutinePromise {
public:
    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();

    // Lets any `bool IsDone() const` object be awaited: a task, a tween, a routine handle.
    template <class T>
        requires requires(const T& t) {
            { t.IsDone() } -> std::convertible_to<bool>;
        } && (!requires(T& t) { t.await_ready(); })
    auto await_transform(const T& pending);

    template <class A>
        requires requires(std::remove_cvref_t<A>& a) { a.await_ready(); }
    A&& await_transform(A&& awaitable) noexcept {
        return std::forward<A>(awaitable);
    }

    Component* owner() const { return owner_; }
    RoutineWait& wait() { return wait_; }
    const std::shared_ptr<RoutineStatus>& status() const { return status_; }

private:
    friend class RoutineScheduler;
    friend class Routine;

    Component* owner_ = nullptr;
    RoutinePromise* waiter_ = nullptr;  // the routine awaiting this one, if any
    RoutineWait wait_;
    std::shared_ptr<RoutineStatus> status_ = std::make_shared<RoutineStatus>();
    int slot_ = -1;         // index in the scheduler's list, -1 while not waiting there
    bool stopped_ = false;  // asked to stop; destroyed as soon as it is suspended
    bool resuming_ = false;
};

// --- the waits ---

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (scaled by the time scale).
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of unscaled time.
struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

// Waits until the predicate holds; checked once per frame after Update. It has a
// constructor because GCC 12 destroys an aggregate made inside a co_await expression
// twice: a predicate too big for std::function's own buffer was then freed twice.
struct Until {
    explicit Until(std::function<bool()> check) : predicate(std::move(check)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h);
    void await_resume() const noexcept {}
};

template <class T>
    requires requires(const T& t) {
        { t.IsDone() } -> std::convertible_to<bool>;
    } && (!requires(T& t) { t.await_ready(); })
auto RoutinePromise::await_transform(const T& pending) {
    return Until{[pending] { return static_cast<bool>(pending.IsDone()); }};
}

}  // namespace engine
