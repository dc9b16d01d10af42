#pragma once
// A value that tells its subscribers when it changes. A new subscriber hears the current
// value at once, so it never has to read it separately and then wait for a change.
// Used from the main thread; a background task sets one through Task::Then.

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace engine {

template <class T>
class Observable {
public:
    using Handler = std::function<void(T)>;

    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}

    const T& Value() const { return value_; }

    // Subscribers hear only real changes: setting the value it already has is silent.
    void SetValue(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        changed_.Raise(value_);
    }

    // Subscribing does not change the value, so a read-only reference (const Observable&)
    // can still be subscribed to.
    Subscription Subscribe(Handler handler) const {
        handler(value_);
        return changed_.Subscribe(std::move(handler));
    }

    template <class C, std::derived_from<C> O>
    Subscription Subscribe(O* obj, void (C::*fn)(T)) const {
        C* target = obj;
        (target->*fn)(value_);
        return changed_.Subscribe(target, fn);
    }

    bool Unsubscribe(Subscription subscription) const { return changed_.Unsubscribe(subscription); }

    template <class C, std::derived_from<C> O>
    bool Unsubscribe(O* obj, void (C::*fn)(T)) const {
        return changed_.Unsubscribe(obj, fn);
    }

private:
    T value_{};
    mutable Event<T> changed_;
};

}  // namespace engine
