#pragma once
// Multicast callbacks. Raising with no subscriber does nothing. A handler bound to an
// (object, member function) pair can be removed by that same pair, so a component that
// unsubscribes in OnDisable and subscribes again in OnEnable never ends up called twice.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

// Names one subscription of one event; the default value names none.
struct Subscription {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const Subscription&) const = default;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) { return Add(std::move(handler), MemberKey{}); }

    // Calls obj->fn(args...). The pair is the key that Unsubscribe(obj, fn) removes by;
    // the same pair subscribed twice is called twice, like any other handler.
    template <class C, std::derived_from<C> T>
    Subscription Subscribe(T* obj, void (C::*fn)(Args...)) {
        C* target = obj;
        return Add([target, fn](Args... args) { (target->*fn)(std::forward<Args>(args)...); },
                   MemberKey::Of(target, fn));
    }

    // Returns whether the subscription was still there.
    bool Unsubscribe(Subscription subscription) {
        for (auto& slot : slots_) {
            if (slot.live && slot.id == subscription.id) {
                Remove(slot);
                return true;
            }
        }
        return false;
    }

    // Removes the latest subscription of the pair; returns whether there was one.
    template <class C, std::derived_from<C> T>
    bool Unsubscribe(T* obj, void (C::*fn)(Args...)) {
        C* target = obj;
        const MemberKey key = MemberKey::Of(target, fn);
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
            if (it->live && it->key == key) {
                Remove(*it);
                return true;
            }
        }
        return false;
    }

    // Calls every handler subscribed when the raise began, in subscription order. A handler
    // removed during the raise is not called if it has not been yet; one added during the
    // raise waits for the next one.
    void Raise(Args... args) {
        const std::size_t count = slots_.size();
        ++raising_;
        struct EndOfRaise {
            Event* event;
            ~EndOfRaise() {
                if (--event->raising_ == 0 && event->has_dead_) event->Compact();
            }
        } end_of_raise{this};
        // A deque keeps its elements in place when handlers are added at the back, so
        // the slot being called stays valid while its handler subscribes others.
        for (std::size_t i = 0; i < count; ++i) {
            if (slots_[i].live) slots_[i].handler(args...);
        }
    }

    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

    void Clear() {
        for (auto& slot : slots_) slot.live = false;
        has_dead_ = true;
        if (raising_ == 0) Compact();
    }

    // The number of live subscriptions.
    std::size_t Count() const {
        std::size_t live = 0;
        for (const auto& slot : slots_) live += slot.live ? 1 : 0;
        return live;
    }

private:
    // The object address and the raw bytes of the member-function pointer.
    struct MemberKey {
        const void* object = nullptr;
        unsigned char function[2 * sizeof(void*)] = {};

        template <class C>
        static MemberKey Of(C* object, void (C::*fn)(Args...)) {
            static_assert(sizeof(fn) <= sizeof(MemberKey::function));
            MemberKey key;
            key.object = object;
            std::memcpy(key.function, &fn, sizeof(fn));
            return key;
        }

        bool operator==(const MemberKey& other) const {
            return object == other.object &&
                   std::memcmp(function, other.function, sizeof(function)) == 0;
        }
    };

    struct Slot {
        uint64_t id;
        Handler handler;
        MemberKey key;
        bool live;
    };

    Subscription Add(Handler handler, MemberKey key) {
        const uint64_t id = ++last_id_;
        slots_.push_back(Slot{id, std::move(handler), key, true});
        return Subscription{id};
    }

    // During a raise the handler may be the one running, so it is only marked; the slot
    // goes when the outermost raise ends.
    void Remove(Slot& slot) {
        slot.live = false;
        has_dead_ = true;
        if (raising_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.live; });
        has_dead_ = false;
    }

    std::deque<Slot> slots_;
    uint64_t last_id_ = 0;
    int raising_ = 0;
    bool has_dead_ = false;
};

}  // namespace engine
