/*
 * Expands composite format strings in one left-to-right scan that copies plain text, collapses
 * doubled braces and replaces placeholders with their arguments' text. A placeholder is split at
 * its first colon into an index and a specifier, and the specifier chooses between the argument's
 * ready text, padded integer digits and fixed decimals rounded by hand. The whole format string
 * travels down to the helpers so that their errors can quote it.
 */
#include "util/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace game {
namespace {

[[noreturn]] void ThrowBadFormat(std::string_view format, std::string_view why) {
    throw std::invalid_argument("format \"" + std::string(format) + "\": " + std::string(why));
}

// Digits of a count in a specifier ("D2" -> 2); none gives the fallback.
int ParsePrecision(std::string_view digits, int fallback, std::string_view format) {
    if (digits.empty()) return fallback;
    // Two digits at most keep the precision within 0..99, which the buffer size in FixedDigits
    // relies on.
    if (digits.size() > 2) ThrowBadFormat(format, "precision over 99");
    int precision = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') ThrowBadFormat(format, "unknown specifier");
        precision = precision * 10 + (c - '0');
    }
    return precision;
}

// The minus sign is added after the padding and does not count towards min_digits: -5 with "D2"
// gives "-05".
std::string IntegerDigits(const FormatArg& arg, int min_digits, std::string_view format) {
    std::string digits;
    bool negative = false;
    if (const auto* value = std::get_if<std::int64_t>(&arg.number)) {
        negative = *value < 0;
        // The magnitude of the most negative value does not fit its own type.
        const auto magnitude = negative ? 0 - static_cast<std::uint64_t>(*value)
                                        : static_cast<std::uint64_t>(*value);
        digits = std::to_string(magnitude);
    } else if (const auto* unsigned_value = std::get_if<std::uint64_t>(&arg.number)) {
        digits = std::to_string(*unsigned_value);
    } else {
        ThrowBadFormat(format, "D needs an integer argument");
    }
    if (static_cast<int>(digits.size()) < min_digits) {
        digits.insert(0, static_cast<std::size_t>(min_digits) - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

// Rounds the exact decimal expansion of value half away from zero, as the game's
// texts expect ("{0:F0}" of 2.5 is "3"), which printf's half-to-even does not do.
std::string FixedDigits(double value, int decimals) {
    // Infinity and NaN have no decimal expansion, so there would be no point to find and no digit
    // to round.
    if (!std::isfinite(value)) return std::to_string(value);
    int exponent = 0;
    // frexp splits value into a fraction in [0.5, 1) and a power of two. For 2.5 the exponent is
    // 2, so 51 decimals are printed.
    std::frexp(value, &exponent);
    // A double has at most 53 - exponent fractional binary digits, and as many
    // decimal ones: printing that many is exact.
    const int exact_decimals = std::max(decimals + 1, 53 - exponent);
    // Enough for 309 integer digits with 100 decimals, or for the 1126 decimals of the
    // smallest subnormal.
    std::array<char, 1600> digits{};
    const auto printed = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                       std::chars_format::fixed, exact_decimals);
    std::string text(digits.data(), printed.ptr);

    const std::size_t point = text.find('.');
    const std::size_t cut = point + 1 + static_cast<std::size_t>(decimals);
    // The first dropped digit decides alone: the expansion is exact, so 5 or more means at least
    // half a unit. It is there to read because at least decimals + 1 decimals were printed.
    const bool round_up = text[cut] >= '5';
    text.resize(decimals == 0 ? point : cut);
    if (round_up) {
        std::size_t i = text.size();
        // Carries leftwards through the nines, stepping over the point. 9.96 with one decimal is
        // cut to "9.9", turns into "0.0" and gains a leading 1, which makes "10.0".
        while (i > 0) {
            --i;
            if (text[i] == '.') continue;
            if (text[i] != '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
            if (i == 0) text.insert(0, 1, '1');
        }
    }
    // A negative value that rounds to zero loses its sign: -0.04 with "F1" gives "0.0".
    const bool is_zero = text.find_first_not_of("0.") == std::string::npos;
    return std::signbit(value) && !is_zero ? "-" + text : text;
}

std::string FixedText(const FormatArg& arg, int decimals, std::string_view format) {
    if (const auto* value = std::get_if<double>(&arg.number)) return FixedDigits(*value, decimals);
    if (const auto* value = std::get_if<std::int64_t>(&arg.number)) {
        return FixedDigits(static_cast<double>(*value), decimals);
    }
    if (const auto* value = std::get_if<std::uint64_t>(&arg.number)) {
        return FixedDigits(static_cast<double>(*value), decimals);
    }
    ThrowBadFormat(format, "F needs a numeric argument");
}

std::string ApplySpecifier(const FormatArg& arg, std::string_view specifier, std::string_view format) {
    // bool and char arguments carry no number, so they ignore a specifier just as texts do, even
    // an unknown one.
    if (specifier.empty() || std::holds_alternative<std::monostate>(arg.number)) return arg.text;
    const char kind = specifier.front();
    const std::string_view digits = specifier.substr(1);
    // A bare "D" asks for one digit and so pads nothing; a bare "F" gives two decimals.
    if (kind == 'D' || kind == 'd') return IntegerDigits(arg, ParsePrecision(digits, 1, format), format);
    if (kind == 'F' || kind == 'f') return FixedText(arg, ParsePrecision(digits, 2, format), format);
    ThrowBadFormat(format, "unknown specifier");
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    result.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result += '}';
                i += 2;
                continue;
            }
            ThrowBadFormat(format, "a lone '}'");
        }
        if (c != '{') {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result += '{';
            i += 2;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) ThrowBadFormat(format, "a '{' without its '}'");
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(':');
        const std::string_view index_text = item.substr(0, colon);
        // Six digits at most keep stoul from overflowing, and the digit test refuses the signs and
        // leading spaces that stoul would accept.
        if (index_text.empty() || index_text.size() > 6 ||
            index_text.find_first_not_of("0123456789") != std::string_view::npos) {
            ThrowBadFormat(format, "a placeholder needs an argument index");
        }
        const std::size_t index = std::stoul(std::string(index_text));
        if (index >= args.size()) {
            ThrowBadFormat(format, "no argument for index " + std::string(index_text));
        }
        // Without a colon, colon + 1 would wrap round to 0 and take the whole item as the
        // specifier.
        const std::string_view specifier = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        result += ApplySpecifier(args[index], specifier, format);
        i = close + 1;
    }
    return result;
}

}  // namespace game
