#pragma once
// Text helpers on UTF-8 strings.

#include <string>
#include <string_view>

namespace game {

// The characters (code points) of text in reverse order; a multi-byte character keeps
// its bytes in order. Throws std::invalid_argument naming "text" when it is not UTF-8.
std::string Reverse(std::string_view text);

}  // namespace game
