#pragma once
// The one base of every error type the game defines itself.

#include <stdexcept>
#include <string>

namespace game {

class GameException : public std::runtime_error {
public:
    explicit GameException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
