#pragma once
// The text form of any value the game logs or formats: texts as they are, numbers in
// their shortest exact form, booleans as "True"/"False", and nothing for null (a null
// C string, nullptr or an empty optional). Anything else with an operator<< streams.

#include <concepts>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

std::string FloatingToText(double value);
std::string FloatingToText(float value);

template <typename T>
concept Streamable = requires(std::ostream& out, const T& value) { out << value; };

template <typename T>
std::string ToText(const T& value);

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace detail

template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> ||
                         std::is_same_v<std::decay_t<T>, char*>) {
        const char* text = value;
        return text == nullptr ? std::string{} : std::string{text};
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string{std::string_view{value}};
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return FloatingToText(value);
    } else if constexpr (detail::IsOptional<T>::value) {
        return value.has_value() ? ToText(*value) : std::string{};
    } else {
        static_assert(Streamable<T>, "ToText needs a text, a number, an optional or an operator<<");
        std::ostringstream out;
        out << value;
        return std::move(out).str();
    }
}

}  // namespace game
