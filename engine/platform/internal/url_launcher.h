#pragma once
// Handing a web address to the desktop's browser launcher.

#include <string>
#include <string_view>

namespace engine {

// An http:// or https:// address (scheme in any case) with a host, and no spaces or
// control characters: nothing that could name a local file or read as an option.
bool IsWebAddress(std::string_view url);

// Starts program (looked up in PATH) with url as its only argument, without a shell, and
// reaps it in the background once it exits. On failure says why in error.
bool LaunchWithArgument(const std::string& program, const std::string& url, std::string& error);

}  // namespace engine
