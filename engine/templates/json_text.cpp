/*
 * Words the type names used in fault messages and builds the JSON pointers that say where a fault
 * is.
 */
#include "engine/templates/json_text.h"

namespace engine {

std::string DescribeJsonType(const nlohmann::json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return "an unsupported value";
}

std::string JsonPointerChild(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    // Escaping one character at a time keeps the "~" it adds from being escaped again: key "a/b~c"
    // under "/x" gives "/x/a~1b~0c".
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

std::string JsonPointerChild(const std::string& pointer, size_t index) {
    return pointer + "/" + std::to_string(index);
}

}  // namespace engine
