#pragma once
// What the engine knows about a component class from the class itself, worked out once
// per class when a component is made (GameObject::MakeComponent):
// - an index of its own, so that GetComponent<T> asks a per-T table whether a class
//   derives from T instead of casting every component it walks;
// - which of the per-frame hooks (FixedUpdate, Update, LateUpdate) it overrides, so that
//   the frame loop calls only those, and which physics messages, so that the physics
//   world hands them only to the components that listen.
// A class gets both without writing anything: overriding a hook is enough.

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class Component;

enum FrameHook : uint8_t {
    kFixedUpdateHook = 1,
    kUpdateHook = 2,
    kLateUpdateHook = 4,
    kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
};

enum MessageHook : uint8_t {
    kTriggerEnterHook = 8,
    kTriggerStayHook = 16,
    kTriggerExitHook = 32,
    kCollisionEnterHook = 64,
    kAllMessageHooks = kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook | kCollisionEnterHook,
};

struct ComponentClass {
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    uint32_t index;  // 1, 2, ... in the order classes are first made
    uint8_t hooks;   // FrameHook and MessageHook bits of the hooks the class overrides
    Cloner cloner;   // a copy of its own class, for Instantiate
    // A UI rectangle (engine::RectTransform or a class derived from it): its object keeps
    // a pointer to it, as UI code asks for it on every node every frame.
    bool rectTransform = false;

    // How many classes the per-T tables remember; later ones are cast every time.
    static constexpr uint32_t kRemembered = 1024;
    static uint32_t NextIndex() {
        static std::atomic<uint32_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
};

// For each target type T, whether the class of a given index derives from it: unknown (0),
// yes (1) or no (2). Written once per pair, from any thread; racing writers agree.
template <class T>
struct DerivesTable {
    static inline std::atomic<uint8_t> answers[ComponentClass::kRemembered]{};
};

}  // namespace engine
