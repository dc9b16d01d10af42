#pragma once
// What start-up found: a saved game, or a new one because loading failed (the load
// result says why).

#include <cstdint>

#include "save/persist_error.h"

namespace game {

enum class LoadOrCreateStatus : int32_t {
    NEW = 1,
    LOAD = 2,
};

struct LoadOrCreateResult {
    LoadOrCreateStatus Status = LoadOrCreateStatus::NEW;
    game::PersistError PersistError;
};

}  // namespace game
