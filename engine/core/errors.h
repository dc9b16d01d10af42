#pragma once
// Error types raised by the engine itself.

#include <stdexcept>
#include <string>

namespace engine {

// Raised when code uses an object that is missing or already destroyed.
class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
