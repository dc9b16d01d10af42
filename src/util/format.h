#pragma once
// Composite formatting as the game's texts are written: "{0}", "{1}" ... stand for the
// arguments in order, "{{" and "}}" for literal braces. A numeric argument may carry a
// specifier: "{0:D2}" pads an integer to two digits, "{0:F1}" fixes one decimal (rounded
// half away from zero). Texts ignore specifiers. A malformed format, a missing argument
// or an unknown specifier throws std::invalid_argument naming the format.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "util/to_text.h"

namespace game {

// One argument of Format: its plain text form, and its number when it is one.
struct FormatArg {
    std::string text;
    std::variant<std::monostate, std::int64_t, std::uint64_t, double> number;
};

template <typename T>
FormatArg MakeFormatArg(const T& value) {
    FormatArg arg{ToText(value), std::monostate{}};
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
        if constexpr (std::is_signed_v<T>) {
            arg.number = static_cast<std::int64_t>(value);
        } else {
            arg.number = static_cast<std::uint64_t>(value);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.number = static_cast<double>(value);
    }
    return arg;
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {MakeFormatArg(args)...};
        return FormatArgs(format, list);
    }
}

}  // namespace game
