#pragma once
// Small helpers for the error messages of template reading (sources only: this header
// pulls in nlohmann-json).

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// "a string", "an array", "null"...: how a fault names the value it found.
std::string DescribeJsonType(const nlohmann::json& value);

// pointer + "/" + key, with the key escaped as a JSON pointer requires.
std::string JsonPointerChild(const std::string& pointer, std::string_view key);
std::string JsonPointerChild(const std::string& pointer, size_t index);

}  // namespace engine
