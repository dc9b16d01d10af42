#pragma once
// How the sync engine stops at the first data error; the safe entry turns it back into
// its code.

#include <string>

#include "sync/meta_io_error.h"
#include "util/game_exception.h"

namespace game {

class MetaException : public GameException {
public:
    explicit MetaException(MetaIoError error)
        : GameException("MetaException: " + std::string(MetaIoErrorName(error))), err(error) {}

    MetaIoError err;
};

}  // namespace game
