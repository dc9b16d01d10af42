#pragma once
// An observable value that any thread may set, e.g. the network-time flag that a
// background request raises. Subscribers still hear every change on the main thread,
// in the order the changes were made: a change made off the main thread is posted
// through MainThread and reaches them at the next drain; one made on the main thread
// applies at once unless changes posted earlier are still waiting, in which case it
// queues behind them. Reading and subscribing are main-thread operations.

#include <atomic>
#include <concepts>
#include <memory>
#include <utility>

#include "engine/async/main_thread.h"
#include "engine/core/observable.h"

namespace engine {

template <class T>
class ThreadSafeObservable {
public:
    ThreadSafeObservable() : state_(std::make_shared<State>()) {}
    explicit ThreadSafeObservable(T initial) : state_(std::make_shared<State>(std::move(initial))) {}
    ThreadSafeObservable(const ThreadSafeObservable&) = delete;
    ThreadSafeObservable& operator=(const ThreadSafeObservable&) = delete;

    // Safe from any thread.
    void SetValue(T value) {
        if (MainThread::IsMainThread() && state_->queued.load(std::memory_order_acquire) == 0) {
            state_->observable.SetValue(std::move(value));
            return;
        }
        state_->queued.fetch_add(1, std::memory_order_acq_rel);
        // Weak, so that a change still queued when the observable goes is simply dropped.
        MainThread::Post([weak = std::weak_ptr<State>(state_), value = std::move(value)]() mutable {
            const auto state = weak.lock();
            if (!state) return;
            // Counted off first, so that a subscriber setting the value again applies at once.
            state->queued.fetch_sub(1, std::memory_order_acq_rel);
            state->observable.SetValue(std::move(value));
        });
    }

    // The value the subscribers heard last.
    const T& Value() const { return state_->observable.Value(); }

    // The read-only view to hand out ("IsAvailableAsObservable").
    const Observable<T>& AsObservable() const { return state_->observable; }

    Subscription Subscribe(typename Observable<T>::Handler handler) const {
        return state_->observable.Subscribe(std::move(handler));
    }
    template <class C, std::derived_from<C> O>
    Subscription Subscribe(O* obj, void (C::*fn)(T)) const {
        return state_->observable.Subscribe(obj, fn);
    }
    bool Unsubscribe(Subscription subscription) const { return state_->observable.Unsubscribe(subscription); }
    template <class C, std::derived_from<C> O>
    bool Unsubscribe(O* obj, void (C::*fn)(T)) const {
        return state_->observable.Unsubscribe(obj, fn);
    }

private:
    struct State {
        State() = default;
        explicit State(T initial) : observable(std::move(initial)) {}
        Observable<T> observable;
        std::atomic<int> queued{0};  // changes posted and not yet applied
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
