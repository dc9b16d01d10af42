#pragma once
// What the loader's failures say: the message of the GameException a call throws.

#include <functional>
#include <string>

#include "util/game_exception.h"

namespace game::config_test {

// The message, or "(no failure)" when call returns normally.
inline std::string FailureMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const GameException& error) {
        return error.what();
    }
    return "(no failure)";
}

}  // namespace game::config_test
