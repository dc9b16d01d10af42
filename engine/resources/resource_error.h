#pragma once
// A resource that exists but cannot be loaded: an unreadable file or a malformed
// template. The message names the file (relative to the resource root) and, for a
// template, the JSON path of the fault.

#include <stdexcept>
#include <string>

namespace engine {

class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
