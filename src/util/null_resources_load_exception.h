#pragma once
// The error of a resource that is missing (or not of the asked type).

#include <exception>
#include <string>

#include "util/game_exception.h"

namespace game {

class NullResourcesLoadException : public GameException {
public:
    explicit NullResourcesLoadException(const std::string& message) : GameException(message) {}
    // The resource at path failed to load because of inner.
    NullResourcesLoadException(const std::string& path, std::exception_ptr inner)
        : GameException("The file on this path does not exist in the resources " + path), inner_(std::move(inner)) {}

    // The error that caused this one, or null.
    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace game
