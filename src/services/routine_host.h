#pragma once
// The live component the services run their timed routines on (an ad wrapper's retry
// timer). The service root hands itself in when it is created and takes itself back when
// it goes; while there is none, a service that needs a timer says so and does without.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class RoutineHost {
public:
    RoutineHost() = delete;

    // Null while no host is set or once it is destroyed.
    static engine::Component* Get() { return host_.Get(); }
    static void Set(engine::Component* host) { host_ = host; }
    // Clears the host only when it is still this one, so a newer host stays.
    static void Release(const engine::Component* host) {
        if (host_.Get() == host) host_ = nullptr;
    }

private:
    static inline engine::Ref<engine::Component> host_;
};

}  // namespace game
