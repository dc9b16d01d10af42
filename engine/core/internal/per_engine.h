#pragma once
// Finds the service of type T that was bound to the running engine. The engine's hooks
// own a service (it lives as long as the engine); the binding here only looks it up, so a
// service of an engine that has gone reads as absent and every test's engine starts clean.
// Main thread only.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

template <class T>
class PerEngine {
public:
    // Binds service to engine, replacing an earlier binding of that engine.
    static void Bind(Engine& engine, const std::shared_ptr<T>& service) {
        std::erase_if(bindings_, [&engine](const Binding& b) {
            return b.engine == &engine || b.service.expired();
        });
        bindings_.push_back({&engine, service, service.get()});
    }

    // The engine's service, or null when none was bound to it.
    static std::shared_ptr<T> Find(const Engine& engine) {
        for (const Binding& b : bindings_) {
            if (b.engine == &engine) return b.service.lock();
        }
        return nullptr;
    }
    // The running engine's service, or null.
    static std::shared_ptr<T> Find() { return Engine::IsRunning() ? Find(Engine::Current()) : nullptr; }
    // The same without taking a share (the engine keeps it alive), for look-ups made
    // many times a frame.
    static T* Get() {
        if (!Engine::IsRunning()) return nullptr;
        const Engine* engine = &Engine::Current();
        for (const Binding& b : bindings_) {
            if (b.engine == engine) return b.service.expired() ? nullptr : b.raw;
        }
        return nullptr;
    }

private:
    struct Binding {
        const Engine* engine;
        std::weak_ptr<T> service;
        T* raw;  // what service points to while it lives
    };
    static inline std::vector<Binding> bindings_;
};

}  // namespace engine
