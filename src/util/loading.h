#pragma once
// Something the loader runs during start-up over several frames (the service
// integrations, the time rewards), advancing the loading bar when it is done.

#include "engine/core/routine.h"

namespace game {

class ILoading {
public:
    virtual ~ILoading() = default;
    virtual engine::Routine Load() = 0;
};

}  // namespace game
