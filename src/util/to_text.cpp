#include "util/to_text.h"

#include <charconv>
#include <system_error>

namespace game {
namespace {

template <typename Floating>
std::string ShortestText(Floating value) {
    // The shortest digits that read back as the same value, as a round trip needs.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string{};
}

}  // namespace

std::string FloatingToText(double value) { return ShortestText(value); }
std::string FloatingToText(float value) { return ShortestText(value); }

}  // namespace game
